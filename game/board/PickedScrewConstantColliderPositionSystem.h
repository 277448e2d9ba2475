/*
 * Each update writes the offset stored on an entity into its collider again, so a change made
 * elsewhere in between does not last; entities whose collider reference is empty are passed over.
 */
#pragma once
// Holds collider offsets where ConstantColliderPositionComponent says, every frame.

#include "engine/ecs/EngineRef.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/types/ScrewComponents.h"

class PickedScrewConstantColliderPositionSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using ColliderRef = engine::ecs::EngineRef<engine::physics::Collider2D>;

    Zelvo::Ecs::Query<ConstantColliderPositionComponent, ColliderRef>
        _currentPickedScrewWithConstantColliderQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_currentPickedScrewWithConstantColliderQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
