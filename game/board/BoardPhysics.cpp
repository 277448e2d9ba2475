#include "game/board/BoardPhysics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace board {

engine::Vector2 LinearVelocity(const engine::physics::Rigidbody2D& body) {
    return body.velocity();
}

float AngularVelocity(const engine::physics::Rigidbody2D& body) {
    return body.angularVelocity();
}

void SetColliderOffset(engine::physics::Collider2D& collider, engine::Vector2 offset) {
    if (collider.offset.x != offset.x || collider.offset.y != offset.y) collider.SetOffset(offset);
}

void SetColliderEnabled(engine::physics::Collider2D& collider, bool enabled) {
    // Dropping the shape wakes whatever touched it, so a stick held only by it falls at once.
    if (collider.enabled() != enabled) collider.SetEnabled(enabled);
}

}  // namespace board
