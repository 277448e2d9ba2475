#pragma once
// A multiplier label of the claim bar ("3x"), shown and set from the scene.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

class GoldClaimTextObject : public engine::Component {
  public:
    engine::ui::Text* claimText = nullptr;
    engine::GameObject* parent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("claimText", claimText);
        v("parent", parent);
    }

    void SetActive(bool active);
    void SetClaimFactor(int claimFactor);
};
