#pragma once
// Scene bindings of energy: the count and count-down labels, the refill menu with its buttons, the
// plus buttons that open it (on the level's top bar and on the road map).

#include "engine/scene/Component.h"
#include "game/economy/EnergyComponents.h"
#include "game/economy/LateEntityProvider.h"

namespace engine::ui {
class Button;
}

class EnergyTextProvider : public LateEntityProvider<EnergyTextComponent> {};

class EnergyTimeTextProvider : public LateEntityProvider<EnergyTimeTextComponent> {};

class EnergyMenuProvider : public LateEntityProvider<EnergyMenuComponent> {
  public:
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* refillButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<EnergyMenuComponent>::Visit(v);
        v("closeButton", closeButton);
        v("refillButton", refillButton);
    }
    void Start() override;

    // Opens the refill menu unless energy is full.
    static void OpenMenu();
    static void CloseMenu();
    // The refill: full energy on top of what is left, for gold; too little gold shakes the counters.
    static void RewardButton();
    static void RewardSuccess() {}
    static void RewardSkipped() {}
};

// On a plus button beside an energy counter: a tap opens the refill menu.
class EnergyPlusButton : public engine::Component {
  public:
    void Start() override;
};

class RoadMapEnergyMenuProvider : public LateEntityProvider<RoadMapEnergyMenuComponent> {
  public:
    void Start() override;
    static void OpenEnergyMenu() { EnergyMenuProvider::OpenMenu(); }
};
