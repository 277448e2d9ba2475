#include "framework/tween/TweenLib.h"

#include <cmath>

namespace Zelvo::Ecs::Tween::TweenPaths {

Vector3 Jump::At(float t) const {
    const float x = start.x + (target.x - start.x) * t;
    const float z = start.z + (target.z - start.z) * t;
    const float baseY = start.y + (target.y - start.y) * t;
    // With no hops the step is infinite and the phase stays 0.
    const float hop = 1.0f / static_cast<float>(count);
    const float a = std::fmod(t, hop) / hop;
    const float up = height * a;
    const float down = height + (0.0f - height) * a;
    const float lift = up + (down - up) * a;
    return {x, baseY + lift, z};
}

}  // namespace Zelvo::Ecs::Tween::TweenPaths
