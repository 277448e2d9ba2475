/*
 * Turns a preset into a single rumble and records it whether or not a device took it. The device
 * is looked for at the first play that has a pattern, not at construction, and the outcome holds
 * until CloseDevice. The haptic subsystem is shut down here only if it was started here.
 */
#include "engine/services/Haptics.h"

#include <SDL.h>
#include "engine/core/Log.h"
#include "engine/core/OnDemandLibrary.h"

namespace engine {

Haptics::Haptics() {
    _played.reserve(kRecordSize);
}

Haptics::~Haptics() {
    CloseDevice();
}

HapticPattern Haptics::PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {10, 0.3f};
        case HapticPreset::Success:
            return {60, 0.7f};
        case HapticPreset::Warning:
            return {80, 0.6f};
        case HapticPreset::Failure:
            return {120, 0.9f};
        case HapticPreset::LightImpact:
            return {15, 0.35f};
        case HapticPreset::MediumImpact:
            return {25, 0.6f};
        case HapticPreset::HeavyImpact:
            return {40, 1.0f};
        case HapticPreset::RigidImpact:
            return {20, 0.9f};
        case HapticPreset::SoftImpact:
            return {30, 0.4f};
        case HapticPreset::Vibrate:
            return {400, 1.0f};
        case HapticPreset::None:
            break;
    }
    // The zero duration tells Play that there is nothing to play.
    return {};
}

void Haptics::ProbeDevice() {
    // Set before the checks, so a probe that finds nothing is not repeated at every play.
    _probed = true;
    // Only a host that started SDL has devices to offer; headless runs never touch them (nor load SDL
    // to ask).
    if (!sdl::IsOpen(SCREW_LIBRARY_SDL) || SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return;
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            engine::Log::Info("haptics: no haptic support ({})", SDL_GetError());
            return;
        }
        // A subsystem that was already running stays with whoever started it.
        _subsystemOurs = true;
    }
    if (SDL_NumHaptics() <= 0) return;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (!device) return;
    // A device that cannot rumble is closed again and _device stays null, so plays are recorded
    // with onDevice false.
    if (SDL_HapticRumbleSupported(device) != SDL_TRUE || SDL_HapticRumbleInit(device) != 0) {
        SDL_HapticClose(device);
        return;
    }
    _device = device;
}

void Haptics::Play(HapticPreset preset) {
    const HapticPattern pattern = PatternOf(preset);
    if (pattern.durationMs == 0) return;
    if (!_probed) ProbeDevice();
    bool onDevice = false;
    if (_device) onDevice = SDL_HapticRumblePlay(_device, pattern.strength, pattern.durationMs) == 0;
    // A full record drops its oldest entry; the vector never grows past its reserve.
    if (_played.size() == kRecordSize) _played.erase(_played.begin());
    _played.push_back({preset, pattern, onDevice});
    ++_playCount;
}

void Haptics::CloseDevice() {
    // Our own fields are tested first, so an object that never opened anything makes no SDL call
    // here. If the haptic subsystem has already been shut down, the handle is only dropped.
    if (_device && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(_device);
    _device = nullptr;
    if (_subsystemOurs && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    _subsystemOurs = false;
    // Lets the next Play look for a device again.
    _probed = false;
}

Haptics& Haptics::Shared() {
    static Haptics haptics;
    return haptics;
}

}  // namespace engine
