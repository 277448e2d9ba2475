#pragma once
// Colour comparison by the mean channel difference (alpha ignored).

#include "engine/core/Math.h"

namespace Zelvo::ColorExtensions {

// (|dr| + |dg| + |db|) * 0.333 -- the factor is 0.333 exactly, as the tuned thresholds expect.
float Compare(engine::Color a, engine::Color b);
bool IsEqualTo(engine::Color a, engine::Color b, float errorThreshold);

}  // namespace Zelvo::ColorExtensions
