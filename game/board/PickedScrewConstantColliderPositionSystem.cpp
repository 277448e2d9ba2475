/*
 * Writes each stored offset into its entity's collider, skipping references that no longer hold
 * one, and so overrides offset changes made between updates.
 */
#include "game/board/PickedScrewConstantColliderPositionSystem.h"

#include "game/board/BoardPhysics.h"

void PickedScrewConstantColliderPositionSystem::OnUpdate(float) {
    _currentPickedScrewWithConstantColliderQuery.ForEach(
        [](engine::ecs::Entity, ConstantColliderPositionComponent& constant, ColliderRef& collider) {
            if (collider) board::SetColliderOffset(*collider, constant.constantPosition);
        });
}
