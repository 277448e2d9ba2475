#pragma once
// The road map screen: the badge grid, the road between the badges and the continue button.

#include "engine/scene/EntityProvider.h"

namespace engine::ui {
class Button;
}

struct RoadMapMenuComponent {
    engine::GameObject* levelGridParent = nullptr;
    // The stretch of road from the current badge down to the last level played: hidden on level 1,
    // where no level was played before.
    engine::GameObject* roadBack = nullptr;

    template <class V>
    void Visit(V& v) {
        v("levelGridParent", levelGridParent);
        v("roadBack", roadBack);
    }
};

class RoadMapUIProvider : public engine::EntityProvider<RoadMapMenuComponent> {
  public:
    engine::ui::Button* continueButton = nullptr;

    template <class V>
    void Visit(V& v) {
        engine::EntityProvider<RoadMapMenuComponent>::Visit(v);
        v("continueButton", continueButton);
    }
    void Start() override;

    // Ends the scene at once; the reload plays the player's level instead of the road map.
    void ContinueButton();
};
