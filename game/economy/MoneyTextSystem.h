#pragma once
// The money counters: the balance at level load, the count-up after every change, and the coin
// burst of a gain.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "game/economy/MoneyComponents.h"

class MoneyTextSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<MoneyTextComponent> _moneyTextQuery;
    Zelvo::Ecs::Query<MonetTextAnimationComponent> _moneyTextAnimationQuery;
    Zelvo::Ecs::Query<CoinParticleComponent> _coinParticleQuery;
    Zelvo::Ecs::Query<MonetClaimActiveComponent> _claimActiveQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_moneyTextQuery);
        in(_moneyTextAnimationQuery);
        in(_coinParticleQuery);
        in(_claimActiveQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // 4 gold gives 6 coins, 40 gives 10, 200 or more gives 30.
    static int CoinCount(int amount);

  private:
    void ShowAll(int value);
    void StartCoinBurst(int amount);
};
