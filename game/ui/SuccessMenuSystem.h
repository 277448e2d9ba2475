#pragma once
// Opens the success screen on a win (with the claim bar past the remote claim level) and keeps its
// two amounts up to date while it is open.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/economy/MoneyComponents.h"
#include "game/ui/SuccessMenuProvider.h"

namespace Game::UI::System {

class SuccessMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<SuccessMenuComponent> _successMenuQuery;
    Zelvo::Ecs::Query<SuccessMenuActiveComponent> _successMenuActiveQuery;
    Zelvo::Ecs::Query<MoneyRevenueComponent> _moneyRevenueQuery;
    Zelvo::Ecs::Query<MoneyClaimComponent> _moneyClaimQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_successMenuQuery);
        in(_successMenuActiveQuery);
        in(_moneyRevenueQuery);
        in(_moneyClaimQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
