#pragma once
// The stick-removal booster: its button arms and disarms it; while armed, a tap on a stick sends
// the hammer for it. Payment and disarming wait for the strike (HammerAnimationSystem).

#include <array>
#include <cstdint>

#include "engine/physics/Physics2D.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/boosters/BoosterComponents.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"

class StickRemoveBoosterSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickRemoveBoosterComponent> _stickRemoveBoosterQuery;
    Zelvo::Ecs::Query<StickRemoveBoosterAnimComponent> _stickRemoveBoosterAnimQuery;
    Zelvo::Ecs::Query<DelayedRemoveStickCheckComponent> _delayedRemoveStickCheckQuery;
    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    std::array<engine::physics::RaycastHit2D, 10> _raycastHits{};

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickRemoveBoosterQuery);
        in(_stickRemoveBoosterAnimQuery);
        in(_delayedRemoveStickCheckQuery);
        in(_inputData);
        in(_setting);
        in(_dataManager);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
