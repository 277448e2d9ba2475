#pragma once
// The booster bar under the board: the screw-removal and stick-removal buttons, each with its stock
// or, with none left, its price, and an in-use mark while the booster is armed.

#include "game/economy/LateEntityProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct BoosterMenuComponent {
    engine::GameObject* parent = nullptr;
    engine::GameObject* screwParent = nullptr;
    engine::GameObject* removeScrewBoosterParent = nullptr;  // in use
    engine::GameObject* removeScrewBoosterCounterParent = nullptr;
    engine::ui::Text* removeScrewBoosterCountText = nullptr;
    engine::GameObject* removeScrewBoosterMoneyParent = nullptr;
    engine::ui::Text* removeScrewBoosterMoneyText = nullptr;
    engine::GameObject* stickParent = nullptr;
    engine::GameObject* removeStickBoosterParent = nullptr;  // in use
    engine::GameObject* removeStickBoosterCounterParent = nullptr;
    engine::ui::Text* removeStickBoosterCountText = nullptr;
    engine::GameObject* removeStickBoosterMoneyParent = nullptr;
    engine::ui::Text* removeStickBoosterMoneyText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("screwParent", screwParent);
        v("removeScrewBoosterParent", removeScrewBoosterParent);
        v("removeScrewBoosterCounterParent", removeScrewBoosterCounterParent);
        v("removeScrewBoosterCountText", removeScrewBoosterCountText);
        v("removeScrewBoosterMoneyParent", removeScrewBoosterMoneyParent);
        v("removeScrewBoosterMoneyText", removeScrewBoosterMoneyText);
        v("stickParent", stickParent);
        v("removeStickBoosterParent", removeStickBoosterParent);
        v("removeStickBoosterCounterParent", removeStickBoosterCounterParent);
        v("removeStickBoosterCountText", removeStickBoosterCountText);
        v("removeStickBoosterMoneyParent", removeStickBoosterMoneyParent);
        v("removeStickBoosterMoneyText", removeStickBoosterMoneyText);
    }
};

class BoosterMenuProvider : public LateEntityProvider<BoosterMenuComponent> {
  public:
    engine::ui::Button* removeScrewBoosterButton = nullptr;
    engine::ui::Button* removeStickBoosterButton = nullptr;
    // On the in-use panels: put the armed booster away, as its button does.
    engine::ui::Button* removeScrewBoosterCancelButton = nullptr;
    engine::ui::Button* removeStickBoosterCancelButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<BoosterMenuComponent>::Visit(v);
        v("removeScrewBoosterButton", removeScrewBoosterButton);
        v("removeStickBoosterButton", removeStickBoosterButton);
        v("removeScrewBoosterCancelButton", removeScrewBoosterCancelButton);
        v("removeStickBoosterCancelButton", removeStickBoosterCancelButton);
    }
    void Start() override;

    // The boosters decide whether they start (stock, money).
    void RemoveScrewBooster();
    void RemoveStickBooster();
};
