#pragma once
// The screw-removal booster's two steps. Step 1 (the frame of the tap): the screw lets go of its
// sticks, lifts and turns once backwards (or, already lifted, goes straight on). Step 2: after a
// pause it flies off along its curve and is destroyed; it is no longer a screw for anyone.

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/boosters/BoosterComponents.h"
#include "game/core/Setting.h"
#include "game/types/ScrewComponents.h"

class RemoveScrewBoosterAnimSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<RemoveScrewBoosterAnimPart1Component, ScrewComponent, TransformRef>
        _removeScrewBoosterAnimPart1Query;
    Zelvo::Ecs::Query<RemoveScrewBoosterAnimPart2Component, ScrewComponent, TransformRef>
        _removeScrewBoosterAnimPart2Query;
    Setting* _setting = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_removeScrewBoosterAnimPart1Query);
        in(_removeScrewBoosterAnimPart2Query);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
