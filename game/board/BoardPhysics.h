#pragma once
// The few physics operations the board systems use, in one place.

#include "engine/core/Math.h"

namespace engine::physics {
class Collider2D;
class Rigidbody2D;
}  // namespace engine::physics

namespace board {

engine::Vector2 LinearVelocity(const engine::physics::Rigidbody2D& body);
// Degrees per second.
float AngularVelocity(const engine::physics::Rigidbody2D& body);
void SetColliderOffset(engine::physics::Collider2D& collider, engine::Vector2 offset);
// A disabled collider touches nothing; what rested on it wakes up.
void SetColliderEnabled(engine::physics::Collider2D& collider, bool enabled);

}  // namespace board
