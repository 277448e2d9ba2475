#include "game/board/ScrewMovementCompleteCheckSystem.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardPhysics.h"

void ScrewMovementCompleteCheckSystem::OnAwake() {
    // No flight landed: the passes skip the system.
    _screwMovementCompletedQuery.WakeWhenMatching(*this);
}

void ScrewMovementCompleteCheckSystem::OnUpdate(float) {
    if (_screwMovementCompletedQuery.Filter()->empty()) return;  // no flight landed
    engine::ecs::World& world = *World;
    bool removed = false;
    _screwMovementCompletedQuery.ForEach(
        [&](engine::ecs::Entity e, ScrewMovementCompletedComponent&, ScrewComponent& screw) {
            if (!world.Remove<ScrewMovementCompletedComponent>(e)) return;
            removed = true;
            // Seated again: the collider pins whatever stick has a hole over the new place.
            if (screw.screwCollider) board::SetColliderEnabled(*screw.screwCollider, true);
            // ... and no other stick: it is decided here, once, for this place.
            auto* body = world.TryGet<engine::ecs::EngineRef<engine::physics::Rigidbody2D>>(e);
            auto* transform = world.TryGet<engine::ecs::EngineRef<engine::Transform>>(e);
            if (body && *body && transform && *transform) {
                const engine::Vector3 at = (*transform)->position();
                board::DecideScrewPins(**body, {at.x, at.y}, _pinQueries, board::PinMoment::Seated);
            }
        });
    if (removed) _currentScrewQuery.RemoveComponentForAll<CurrentScrew>();
}
