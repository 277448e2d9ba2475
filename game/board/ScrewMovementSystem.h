/*
 * A press is handled in one update: with a screw picked, the level started and no flight or move
 * count pending, the nearest free hole in reach takes over the occupied mark from the old one. The
 * screw then gets its tween. When that tween ends, ScrewMovementComponent gives way to
 * ScrewMovementCompletedComponent, which passes the screw on to the landing step.
 */
#pragma once
// A tap on a free plate hole sends the picked screw there in a straight flight.

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/ScrewComponents.h"

class ScrewMovementSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<CurrentScrew, TransformRef, ScrewComponent> _currentScrewQuery;
    Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef> _screwHoleQuery;
    Zelvo::Ecs::Query<ScrewMovementComponent> _screwMovementQuery;
    Zelvo::Ecs::Query<StartMoveCountControlComponent> _startMoveCountControlQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;
    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    // Written together with the target while the holes are scanned and read later in the same
    // update as the flight's end; without a target it still holds an older position.
    engine::Vector3 _nearestPos;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_currentScrewQuery);
        in(_screwHoleQuery);
        in(_screwMovementQuery);
        in(_startMoveCountControlQuery);
        in(_levelStateQuery);
        in(_inputData);
        in(_setting);
    }
    // Covered and locked holes are never targets.
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
