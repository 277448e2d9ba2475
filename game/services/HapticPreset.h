#pragma once
// The haptics library's preset kinds, under the name the game uses.

#include "engine/services/HapticPreset.h"

using HapticPreset = engine::HapticPreset;
