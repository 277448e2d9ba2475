#pragma once
// Turns wins and gold items into revenue records and credits a claim (base x multiplier) or a
// decline (base).

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/economy/MoneyComponents.h"
#include "game/flow/LevelComponents.h"

class MoneySystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<MoneyRevenueComponent> _moneyRevenueQuery;
    Zelvo::Ecs::Query<MoneyClaimComponent> _moneyClaimQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_moneyRevenueQuery);
        in(_moneyClaimQuery);
        in(_levelDataQuery);
    }
    void OnUpdate(float deltaTime) override;

  private:
    int Revenue();
    void Pay(engine::ecs::World& world, const Zelvo::Ecs::EventSystem::EventHub& hub);
    // The slots of the events that pay, taken on the first frame.
    uint64_t _eventMask = 0;
};
