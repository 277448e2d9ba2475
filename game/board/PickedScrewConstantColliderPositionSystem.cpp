#include "game/board/PickedScrewConstantColliderPositionSystem.h"

#include "game/board/BoardPhysics.h"

void PickedScrewConstantColliderPositionSystem::OnAwake() {
    // The usual board has no such offset: the passes skip the system while none is asked for.
    _currentPickedScrewWithConstantColliderQuery.WakeWhenMatching(*this);
}

void PickedScrewConstantColliderPositionSystem::OnUpdate(float) {
    if (_currentPickedScrewWithConstantColliderQuery.Filter()->empty()) return;  // the usual board
    _currentPickedScrewWithConstantColliderQuery.ForEach(
        [](engine::ecs::Entity, ConstantColliderPositionComponent& constant, ColliderRef& collider) {
            if (collider) board::SetColliderOffset(*collider, constant.constantPosition);
        });
}
