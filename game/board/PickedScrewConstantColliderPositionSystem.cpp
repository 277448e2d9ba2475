#include "game/board/PickedScrewConstantColliderPositionSystem.h"

#include "game/board/BoardPhysics.h"

void PickedScrewConstantColliderPositionSystem::OnUpdate(float) {
    if (_currentPickedScrewWithConstantColliderQuery.Filter()->empty()) return;  // the usual board
    _currentPickedScrewWithConstantColliderQuery.ForEach(
        [](engine::ecs::Entity, ConstantColliderPositionComponent& constant, ColliderRef& collider) {
            if (collider) board::SetColliderOffset(*collider, constant.constantPosition);
        });
}
