#pragma once
// The boss offer pop-up: shown once when the player starts the normal level a boss is offered at.

#include "engine/scene/EntityProvider.h"

namespace engine::ui {
class Button;
}

struct BossOfferComponent {
    engine::GameObject* parent = nullptr;  // the pop-up itself

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};
// The offer has been shown.
struct BossOfferedTag {};
struct BossAcceptedTag {};
struct BossDeclinedTag {};

// Sits in the main scene, which may enable it before its installer has made the world: it then
// takes its entity on Start.
class BossOfferProvider : public engine::EntityProvider<BossOfferComponent> {
  public:
    engine::ui::Button* acceptButton = nullptr;
    engine::ui::Button* declineButton = nullptr;

    template <class V>
    void Visit(V& v) {
        engine::EntityProvider<BossOfferComponent>::Visit(v);
        v("acceptButton", acceptButton);
        v("declineButton", declineButton);
    }
    void Start() override;

    void Accept();
    void Decline();
};
