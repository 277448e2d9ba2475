#pragma once

namespace engine {

// The haptics library's preset kinds, stored as integers.
enum class HapticPreset : int {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    Vibrate = 9,
};

}  // namespace engine
