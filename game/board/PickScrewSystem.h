#pragma once
// A tap near a screw picks it (lifts it); a tap on the picked screw puts it back; a tap on another
// screw moves the pick there.

#include <cstdint>

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/ScrewComponents.h"

class PickScrewSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    // A screw needs its transform reference to be found by a tap.
    Zelvo::Ecs::Query<ScrewComponent, TransformRef> _screwQuery;
    Zelvo::Ecs::Query<CurrentScrew, ScrewComponent> _currentScrewQuery;
    Zelvo::Ecs::Query<ScrewMovementComponent> _screwMovementQuery;
    // A landed screw keeps CurrentScrew until ScrewMovementCompleteCheckSystem clears it; blocking
    // picks until then keeps a tap from treating that screw as still lifted.
    Zelvo::Ecs::Query<ScrewMovementCompletedComponent> _screwMovementCompletedComponentQuery;
    Zelvo::Ecs::Query<StartMoveCountControlComponent> _startMoveCountControlQuery;
    Zelvo::Ecs::Query<ScrewRemoveBoosterComponent> _screwRemoveBoosterQuery;
    Zelvo::Ecs::Query<StickRemoveBoosterComponent> _stickRemoveBoosterQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;
    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    // Once true, OnUpdate returns at once and no tap is handled.
    bool _levelSuccess = false;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_screwQuery);
        in(_currentScrewQuery);
        in(_screwMovementQuery);
        in(_screwMovementCompletedComponentQuery);
        in(_startMoveCountControlQuery);
        in(_screwRemoveBoosterQuery);
        in(_stickRemoveBoosterQuery);
        in(_levelStateQuery);
        in(_inputData);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    uint64_t _endMask = 0;  // the slots of the level-won and level-lost events
};
