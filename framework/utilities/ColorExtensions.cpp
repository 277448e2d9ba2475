/*
 * Averages the absolute red, green and blue differences and tests the mean against an inclusive
 * threshold; black against white gives 0.999.
 */
#include "framework/utilities/ColorExtensions.h"

#include <cmath>

namespace Zelvo::ColorExtensions {

float Compare(engine::Color a, engine::Color b) {
    return (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) * 0.333f;
}

bool IsEqualTo(engine::Color a, engine::Color b, float errorThreshold) {
    return Compare(a, b) <= errorThreshold;
}

}  // namespace Zelvo::ColorExtensions
