#pragma once
// Colour comparison by the mean channel difference (alpha ignored).

#include "engine/core/Math.h"

namespace Zelvo::ColorExtensions {

// (|dr| + |dg| + |db|) * 0.333 -- the factor is 0.333 exactly, as the tuned thresholds expect.
float Compare(engine::Color color1, engine::Color color2);
bool IsEqualTo(engine::Color color1, engine::Color color2, float errorThreshold);

}  // namespace Zelvo::ColorExtensions
