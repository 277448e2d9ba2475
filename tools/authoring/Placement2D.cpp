/*
 * Converts points between an object's own space and the plate: scale, turn, then move on the way
 * out, and the same steps undone in reverse on the way back.
 */
#include "tools/authoring/Placement2D.h"

#include <cmath>
#include <numbers>

namespace authoring {

namespace {
float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
}  // namespace

engine::Vector2 Placement2D::LocalToWorld(engine::Vector2 local) const {
    const float c = std::cos(Radians(rotation)), s = std::sin(Radians(rotation));
    const engine::Vector2 scaled{local.x * scale.x, local.y * scale.y};
    return {position.x + scaled.x * c - scaled.y * s, position.y + scaled.x * s + scaled.y * c};
}

engine::Vector2 Placement2D::WorldToLocal(engine::Vector2 world) const {
    const float c = std::cos(Radians(rotation)), s = std::sin(Radians(rotation));
    const engine::Vector2 d = world - position;
    const engine::Vector2 turned{d.x * c + d.y * s, -d.x * s + d.y * c};
    // An axis scaled to zero has no inverse, so its coordinate comes back as 0 instead of a
    // division by zero.
    return {scale.x != 0 ? turned.x / scale.x : 0, scale.y != 0 ? turned.y / scale.y : 0};
}

}  // namespace authoring
