#pragma once
// The angle about z that bodies take from their objects' rotations.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::physics {

// rotation.eulerAngles().z by the very same steps, without the x and y that come with it there
// (an arcsine, an arctangent and two wraps a body following its object at every step never uses).
inline float EulerZ(Quaternion rotation) {
    const Quaternion q = rotation.Normalized();
    const float sx = std::clamp(-(2 * (q.y * q.z - q.w * q.x)), -1.0f, 1.0f);
    const float ez = std::fabs(sx) < 0.9999f
                         ? std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z))
                         : std::atan2(-(2 * (q.x * q.y - q.w * q.z)), 1 - 2 * (q.y * q.y + q.z * q.z));
    float d = std::fmod(ez * kRad2Deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace engine::physics
