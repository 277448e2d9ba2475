#pragma once
// Energy on screen: the counters and count-down labels, the refill menu, and the road map's plus
// button, shown only when energy has run out.

#include <cstddef>
#include <limits>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "game/economy/EnergyComponents.h"

class EnergyMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<EnergyMenuComponent> _energyMenuQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_energyMenuQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

class EnergyUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<EnergyTextComponent> _energyTextQuery;
    Zelvo::Ecs::Query<EnergyTimeTextComponent> _energyTimeTextQuery;
    Zelvo::Ecs::Query<EnergyTimeComponent> _energyTimeQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_energyTextQuery);
        in(_energyTimeTextQuery);
        in(_energyTimeQuery);
    }
    void OnUpdate(float deltaTime) override;

    // 1300.7 s -> "21:40"; hours are not shown.
    static void FormatCountDown(float seconds, char (&out)[8]);

  private:
    static int WholeSeconds(float seconds);
    static constexpr int kFull = -1;  // the count-down's second when the energy is full

    // What the labels show, made again only when the energy or the count-down's second moves.
    // Their lengths are kept so that the labels are compared without measuring the texts.
    int _countShown = std::numeric_limits<int>::min();
    char _countText[16] = "";
    size_t _countLength = 0;
    int _countDownShown = -2;
    char _countDownText[8] = "";
    size_t _countDownLength = 0;
};

class RoadMapEnergyMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<RoadMapEnergyMenuComponent> _roadMapEnergyQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_setting);
        in(_roadMapEnergyQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
