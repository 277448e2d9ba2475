#pragma once
// Binds every screw, once, to the plate hole it was placed on, so that the hole counts as taken.

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/board/ScrewPins.h"
#include "game/core/Setting.h"
#include "game/types/ScrewComponents.h"

class ScrewCastRaySystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    // Screws not yet asked to bind (narrowed in OnAwake).
    Zelvo::Ecs::Query<ScrewComponent> _screwQuery;
    Zelvo::Ecs::Query<ScrewCastRayComponent, ScrewComponent, TransformRef> _screwCastRayQuery;
    Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef> _screwHoleQuery;
    board::ScrewPinQueries _pinQueries;
    Setting* _setting = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_screwQuery);
        in(_screwCastRayQuery);
        in(_screwHoleQuery);
        _pinQueries.InjectInto(in);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
