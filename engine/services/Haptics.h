#pragma once
// The haptics library: plays a preset as one rumble of the preset's length and strength on the
// first haptic device, when the host has started SDL and a device is present. Every play is also
// recorded (the last kRecordSize of them), device or not, so headless runs and tests can see it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/services/HapticPreset.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name, declared without SDL

namespace engine {

struct HapticPattern {
    uint32_t durationMs = 0;
    float strength = 0;  // 0..1
};

struct HapticPlay {
    HapticPreset preset = HapticPreset::None;
    HapticPattern pattern;
    bool onDevice = false;
};

class Haptics {
  public:
    static constexpr size_t kRecordSize = 256;

    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    static HapticPattern PatternOf(HapticPreset preset);

    // None (or an unknown kind) plays nothing and is not recorded.
    void Play(HapticPreset preset);

    // Oldest first.
    const std::vector<HapticPlay>& played() const { return _played; }
    int64_t playCount() const { return _playCount; }
    void ClearRecord() {
        _played.clear();
        _playCount = 0;
    }
    bool hasDevice() const { return _device != nullptr; }
    // Releases the device; call before SDL_Quit.
    void CloseDevice();

    static Haptics& Shared();

  private:
    void ProbeDevice();

    std::vector<HapticPlay> _played;
    int64_t _playCount = 0;
    _SDL_Haptic* _device = nullptr;
    bool _probed = false;
    bool _subsystemOurs = false;
};

}  // namespace engine
