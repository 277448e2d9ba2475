#pragma once
// Scene scripts of the settings panel: the panel's binding and close button, its slide-in
// animation, the vibration, sound and theme switches and the privacy view.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/LateEntityProvider.h"
#include "game/ui/SettingsComponents.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zelvo {
class DataManager;
}

class SettingUIProvider : public LateEntityProvider<SettingUIComponent> {
  public:
    engine::ui::Button* closeButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<SettingUIComponent>::Visit(v);
        v("closeButton", closeButton);
    }
    void Start() override;
    static void CloseSettings();
};

// The panel's slide-in menu: "Open" and "Close" triggers of its animator.
class SettingUI : public engine::Component {
  public:
    engine::ui::Animator* animator = nullptr;
    bool isOpen = false;

    template <class V>
    void Visit(V& v) {
        v("animator", animator);
    }
    // Shown: the menu slides in.
    void OnEnable() override;
    void OnDisable() override { isOpen = false; }

    void SettingButton();
    void Open();
    void Close();
    void Privacy() {}
};

// One on/off switch: an image that shows the state, and a word on it.
class ToggleView : public engine::Component {
  public:
    engine::ui::Button* button = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* stateText = nullptr;
    std::shared_ptr<engine::render::Sprite> onSprite, offSprite;

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("image", image);
        v("stateText", stateText);
        v("onSprite", onSprite);
        v("offSprite", offSprite);
    }
    void Show(bool on) const;
};

// Vibrations on or off, in the saved record.
class HapticSettingUI : public ToggleView {
  public:
    engine::ui::Image* hapticImage = nullptr;
    std::shared_ptr<engine::render::Sprite> hapticOn, hapticOff;

    template <class V>
    void Visit(V& v) {
        ToggleView::Visit(v);
        v("hapticImage", hapticImage);
        v("hapticOn", hapticOn);
        v("hapticOff", hapticOff);
    }
    void Start() override;
    // Flips and saves the switch; switched on, it vibrates once.
    void Button();
    void Refresh() const;

  private:
    Zelvo::DataManager* _dataManager = nullptr;
};

// Sound on or off, under its own settings key beside the saved record.
class SoundSettingUI : public ToggleView {
  public:
    void Start() override;
    void Button();
    void Refresh() const;
};

// The colour theme: the authored themes in turn (default, colour-blind), saved in the settings
// store; the board takes it from the next level load.
class ThemeSettingUI : public engine::Component {
  public:
    engine::ui::Button* button = nullptr;
    engine::ui::Text* nameText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("nameText", nameText);
    }
    void Start() override;
    void Button();
    void Refresh() const;
    // The player's word for a theme's name.
    static std::string DisplayName(const std::string& themeName);

  private:
    std::vector<std::string> _names;
};

// Opens the privacy view: our own statement, in a scrolling text screen.
class PrivacySettingUI : public engine::Component {
  public:
    engine::ui::Button* button = nullptr;
    engine::GameObject* privacyView = nullptr;
    engine::ui::Button* backButton = nullptr;

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("privacyView", privacyView);
        v("backButton", backButton);
    }
    void Start() override;
    void Button();
    void Back();
};
