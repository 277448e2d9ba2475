#pragma once
// The plain fail screen with its retry button.

#include "game/economy/LateEntityProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

struct FailMenuComponent {
    engine::GameObject* parent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};

class FailMenuProvider : public LateEntityProvider<FailMenuComponent> {
  public:
    engine::ui::Button* tryAgainButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<FailMenuComponent>::Visit(v);
        v("tryAgainButton", tryAgainButton);
    }
    void Start() override;

    // The level reloads; no energy is spent.
    void TryAgain();
};
