#pragma once
// Energy: the recharge count-down and the labels, menu and plus buttons that show it.

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The recharge count-down in seconds; at most one entity carries it.
struct EnergyTimeComponent {
    float time = 0;
};

// A label showing the number of energy points.
struct EnergyTextComponent {
    engine::ui::Text* countText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("countText", countText);
    }
};

// A label showing the count-down as mm:ss, or "MAX" while energy is full.
struct EnergyTimeTextComponent {
    engine::ui::Text* timeText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("timeText", timeText);
    }
};

// The refill menu.
struct EnergyMenuComponent {
    engine::GameObject* parent = nullptr;
    engine::ui::Text* energyCostMoneyText = nullptr;
    engine::ui::Text* energyAmountText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("energyCostMoneyText", energyCostMoneyText);
        v("energyAmountText", energyAmountText);
    }
};

// The plus button beside the road map's energy counter.
struct RoadMapEnergyMenuComponent {
    engine::GameObject* energyPlusObject = nullptr;

    template <class V>
    void Visit(V& v) {
        v("energyPlusObject", energyPlusObject);
    }
};
