#pragma once
// A booster button or a hole unlock puts the picked screw back before taking over the taps.

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/types/ScrewComponents.h"

class DisableCurrentScrewSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<CurrentScrew, ScrewComponent, TransformRef> _currentScrewQuery;
    Setting* _setting = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_currentScrewQuery);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
