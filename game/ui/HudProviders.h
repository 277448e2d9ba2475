#pragma once
// Scene bindings of the heads-up display and its buttons.

#include "engine/scene/Component.h"
#include "game/economy/LateEntityProvider.h"
#include "game/ui/HudComponents.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class InGameMenuProvider : public LateEntityProvider<InGameMenuComponent> {
  public:
    engine::ui::Button* restartButton = nullptr;
    // Developer aids: without the developer options their objects are taken off the display.
    engine::ui::Button* successButton = nullptr;
    engine::ui::Button* failureButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<InGameMenuComponent>::Visit(v);
        v("restartButton", restartButton);
        v("successButton", successButton);
        v("failureButton", failureButton);
    }
    void Start() override;

    // Costs one energy point; with none left the refill menu opens instead and nothing restarts.
    static void Restart();
    static void SuccessButton();
    static void FailureButton();
};

// One marker per stage of the level title.
class LevelStateUIObject : public engine::Component {
  public:
    engine::ui::Image* stateImage = nullptr;

    template <class V>
    void Visit(V& v) {
        v("stateImage", stateImage);
    }
};

class MainMenuProvider : public LateEntityProvider<MainMenuComponent> {
  public:
    engine::ui::Button* settingsButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<MainMenuComponent>::Visit(v);
        v("settingsButton", settingsButton);
    }
    void Start() override;
    static void OpenSettings();
};

class MoneyMenuProvider : public LateEntityProvider<MoneyMenuComponent> {};

class BoosterPopUpMenuProvider : public LateEntityProvider<BoosterPopUpMenuComponent> {
  public:
    engine::ui::Button* screwContinueButton = nullptr;
    engine::ui::Button* stickContinueButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<BoosterPopUpMenuComponent>::Visit(v);
        v("screwContinueButton", screwContinueButton);
        v("stickContinueButton", stickContinueButton);
    }
    void Start() override;
    static void Continue();
};
