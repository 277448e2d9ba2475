/*
 * Scales punch by a decaying sine swing that fades out as t nears 1.
 */
#include "framework/tween/Punch.h"

#include <cmath>

namespace Zelvo::Ecs::Tween {

engine::Vector3 Punch::Evaluate(float evaluatedTime) const {
    const float t = evaluatedTime;
    // Halves every 1 / dampingRate of t: at rate 4, every 0.25.
    const float envelope = std::pow(2.0f, -dampingRate * t);
    // The sine remapped from [-1, 1] onto [shrinkRatio, 1].
    const float swing =
        (std::sin(vibrato * 3.1415927f * t) + 1.0f) * (1.0f - shrinkRatio) / 2.0f + shrinkRatio;
    return punch * ((1.0f - t) * envelope * swing);
}

}  // namespace Zelvo::Ecs::Tween
