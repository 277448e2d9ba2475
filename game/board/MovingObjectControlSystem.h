#pragma once
// After the last move, waits until no stick has moved for a while and then declares the level out
// of moves; sticks still falling get their chance to reach the checker first.

#include <cstdint>

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/StickComponents.h"

namespace engine::physics {
class Rigidbody2D;
}

class MovingObjectControlSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using BodyRef = engine::ecs::EngineRef<engine::physics::Rigidbody2D>;
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<StickComponent> _stickComp;
    Zelvo::Ecs::Query<MovingObjectControlComponent, BodyRef, TransformRef> _objectIsVisibleControlQuery;
    Zelvo::Ecs::Query<StartMoveCountControlComponent> _startMoveCountControlQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;
    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    bool _levelSuccess = false;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickComp);
        in(_objectIsVisibleControlQuery);
        in(_startMoveCountControlQuery);
        in(_levelStateQuery);
        in(_inputData);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    bool AnyStickMoving();
    uint64_t _eventMask = 0;  // the slots of the level-loaded and level-won events
};
