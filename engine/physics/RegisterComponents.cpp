/*
 * Pairs the rigid body and the 2D and 3D collider classes with string keys in the given registry;
 * files refer to a component by its key, so a changed key breaks existing ones.
 */
#include "engine/physics/RegisterComponents.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::physics {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<BoxCollider>("BoxCollider");
}

}  // namespace engine::physics
