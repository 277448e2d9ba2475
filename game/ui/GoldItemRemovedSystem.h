#pragma once
// Opens the gold pop-up when a gold item has left the board, keeps its amounts current while it is
// open, and closes it after the player's choice; play then resumes and the win is checked again.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/economy/MoneyComponents.h"
#include "game/ui/GoldItemMenuProvider.h"

class GoldItemRemovedSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<GoldItemMenuComponent> _goldItemMenuComponentQuery;
    Zelvo::Ecs::Query<GoldItemMoneyClaimActiveComponent> _goldItemMoneyClaimActiveEComponentQuery;
    Zelvo::Ecs::Query<DelayedCloseGoldClaimActiveComponent> _delayedCloseGoldClaimActiveComponentQuery;
    Zelvo::Ecs::Query<MoneyClaimComponent> _moneyClaimQuery;
    Zelvo::Ecs::Query<MoneyRevenueComponent> _moneyRevenueQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_goldItemMenuComponentQuery);
        in(_goldItemMoneyClaimActiveEComponentQuery);
        in(_delayedCloseGoldClaimActiveComponentQuery);
        in(_moneyClaimQuery);
        in(_moneyRevenueQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
