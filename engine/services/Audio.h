#pragma once
// Short sound effects. The game registers each effect once as mono 16-bit samples it made itself
// and plays it by id; the window host plugs in an output (SDL2_mixer). Without an output (headless
// runs, tests) plays are only recorded, so nothing needs an audio device. Muting is the player's
// choice and is kept by the game.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;
    // Called once per effect before any play of it.
    virtual void Load(int effect, std::span<const int16_t> samples, int sampleRate) = 0;
    virtual void Play(int effect) = 0;
};

class Audio {
  public:
    static constexpr int kSampleRate = 22050;
    static constexpr size_t kRecordSize = 64;

    static Audio& Shared();

    // Replaces an effect's samples; an output already plugged in gets them at once.
    void Register(int effect, std::vector<int16_t> samples);
    bool IsRegistered(int effect) const;
    std::span<const int16_t> Samples(int effect) const;

    // Plays nothing while muted or for an effect never registered; otherwise records the play and
    // hands it to the output when there is one.
    void Play(int effect);
    void SetMuted(bool muted) { _muted = muted; }
    bool muted() const { return _muted; }

    // The output takes every effect registered so far; null unplugs it.
    void SetOutput(IAudioOutput* output);
    IAudioOutput* output() const { return _output; }

    // The last plays (effect ids), oldest first; the count of all plays.
    const std::vector<int>& played() const { return _played; }
    int64_t playCount() const { return _playCount; }
    void ClearRecord() {
        _played.clear();
        _playCount = 0;
    }

  private:
    std::vector<std::vector<int16_t>> _effects;
    IAudioOutput* _output = nullptr;
    bool _muted = false;
    std::vector<int> _played;
    int64_t _playCount = 0;
};

}  // namespace engine
