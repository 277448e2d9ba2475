#pragma once
// Sound output of a window run through SDL2_mixer: every effect is one chunk, played on the first
// free channel. Opening fails softly: without an audio device there is one log line and no output,
// and the game plays on silently.

#include <memory>
#include <vector>

#include "engine/services/Audio.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerOutput : public IAudioOutput {
  public:
    // Null (after one log line) when no audio device can be opened.
    static std::unique_ptr<SdlMixerOutput> Open();
    ~SdlMixerOutput() override;

    void Load(int effect, std::span<const int16_t> samples, int sampleRate) override;
    void Play(int effect) override;

  private:
    SdlMixerOutput() = default;
    struct Effect {
        std::vector<int16_t> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    std::vector<Effect> _effects;
};

}  // namespace engine
