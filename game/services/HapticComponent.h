#pragma once
// A vibration request; any system places one on a fresh entity. HapticSystem consumes every
// request after the frame and plays at most one.

#include "game/services/HapticPreset.h"

struct HapticComponent {
    HapticPreset hapticTypes = HapticPreset::None;
    // Played only if more than this many seconds have passed since the last vibration.
    float intervalTime = 0;
};
