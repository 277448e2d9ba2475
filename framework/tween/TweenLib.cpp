/*
 * Computes the path of a jump tween: a straight line on all axes, plus a repeated arc added to y.
 */
#include "framework/tween/TweenLib.h"

#include <cmath>

namespace Zelvo::Ecs::Tween {

TweenLib::Vector3 TweenLib::JumpTween::Evaluate(float t) const {
    const float x = startPoint.x + (targetJumpPoint.x - startPoint.x) * t;
    const float z = startPoint.z + (targetJumpPoint.z - startPoint.z) * t;
    const float baseY = startPoint.y + (targetJumpPoint.y - startPoint.y) * t;
    // With no hops the step is infinite and the phase stays 0.
    const float hop = 1.0f / static_cast<float>(jumpCount);
    const float a = std::fmod(t, hop) / hop;
    const float up = jumpHeight * a;
    const float down = jumpHeight + (0.0f - jumpHeight) * a;
    // Works out to 2 * jumpHeight * a * (1 - a): with height 4 and a = 0.25, up is 1, down is 3
    // and lift is 1.5.
    const float lift = up + (down - up) * a;
    return {x, baseY + lift, z};
}

}  // namespace Zelvo::Ecs::Tween
