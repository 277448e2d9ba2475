/*
 * Keeps the progress of each shake in a component on the counter's own entity, so the system holds
 * only the settings and its queries.
 */
#pragma once
// Shakes the money counters when the player cannot afford something.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/economy/MoneyComponents.h"

class MoneyAnimSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<MoneyTextComponent> _moneyTextQuery;
    // The counters now shaking; a new shake begins only while this is empty.
    Zelvo::Ecs::Query<MoneyTextComponent, MoneyAnimComponent> _moneyAnimQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_setting);
        in(_moneyTextQuery);
        in(_moneyAnimQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
