/*
 * Declares two update systems that share the lock component as their only mark of a locked hole:
 * one hides such holes, the other sells them by removing the component. Their pointers start null
 * and are filled through Inject, which has to run before OnUpdate uses them.
 */
#pragma once
// Locked plate holes: taken off the board on the first levels, priced at load, bought with a tap.

#include <cstdint>

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/core/InputData.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"

class LockedHoleCheckSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<ScrewHoleLockComponent, TransformRef> _lockedHoleQuery;
    Zelvo::DataManager* _dataManager = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_lockedHoleQuery);
        in(_dataManager);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

// The query also asks for ScrewHoleComponent, so a lock on an entity without one is neither priced
// nor sold.
class ScrewHoleLockingSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;

    Zelvo::Ecs::Query<ScrewHoleComponent, ScrewHoleLockComponent, TransformRef> _screwHoleLockQuery;
    Game::ManagerSystem::InputData* _inputData = nullptr;
    Setting* _setting = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_screwHoleLockQuery);
        in(_inputData);
        in(_setting);
        in(_dataManager);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    // Zero means not looked up yet.
    uint64_t _loadedMask = 0;  // the level-loaded event's slot, taken on the first frame
};
