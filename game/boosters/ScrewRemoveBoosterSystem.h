#pragma once
// The screw-removal booster: its button arms and disarms it; while armed, a tap on a screw frees
// the screw's hole, starts the screw's removal and pays for the use.

#include <cstdint>

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "game/types/ScrewComponents.h"

class ScrewRemoveBoosterSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<ScrewComponent, TransformRef> _screwQuery;
    Zelvo::Ecs::Query<ScrewRemoveBoosterComponent> _screwRemoveBoosterQuery;
    Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef> _screwHoleQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_inputData);
        in(_setting);
        in(_dataManager);
        in(_screwQuery);
        in(_screwRemoveBoosterQuery);
        in(_screwHoleQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
