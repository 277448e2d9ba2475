#pragma once
// Energy over time: the catch-up when a level loads or the game comes back to the foreground, and the
// count-down that gives one point per recharge period.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "game/economy/EnergyComponents.h"

class EnergyCreateSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<EnergyTimeComponent> _energyTimeQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_energyTimeQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    void CatchUp();
};

class EnergyTimeSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<EnergyTimeComponent> _energyTimeQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_energyTimeQuery);
    }
    void OnUpdate(float deltaTime) override;
};
