#include "game/board/ScrewMovementCompleteCheckSystem.h"

#include "game/board/BoardPhysics.h"

void ScrewMovementCompleteCheckSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    bool removed = false;
    _screwMovementCompletedQuery.ForEach(
        [&](engine::ecs::Entity e, ScrewMovementCompletedComponent&, ScrewComponent& screw) {
            if (!world.Remove<ScrewMovementCompletedComponent>(e)) return;
            removed = true;
            // Seated again: the collider pins whatever stick has a hole over the new place.
            if (screw.screwCollider) board::SetColliderEnabled(*screw.screwCollider, true);
        });
    if (removed) _currentScrewQuery.RemoveComponentForAll<CurrentScrew>();
}
