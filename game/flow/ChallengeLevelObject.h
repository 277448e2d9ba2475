#pragma once
// One entry of the challenge menu: a challenge level, its saved state and the five state panels,
// of which exactly one is shown. A tap on the entry is handed to the challenge selection as an
// entity of its own in the default world.

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"
#include "framework/levels/Level.h"
#include "game/data/Data.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One state panel of an entry.
class GridScreenObject : public engine::Component {
  public:
    engine::ui::Text* stateText = nullptr;
    engine::ui::Button* activeButton = nullptr;
    std::shared_ptr<engine::render::Sprite> activeButtonSprite;
    std::shared_ptr<engine::render::Sprite> passiveButtonSprite;

    template <class V>
    void Visit(V& v) {
        v("stateText", stateText);
        v("activeButton", activeButton);
        v("activeButtonSprite", activeButtonSprite);
        v("passiveButtonSprite", passiveButtonSprite);
    }

    // Shows the button's active or passive look.
    void SetButtonLook(bool active);
};

class ChallengeLevelObject : public engine::Component {
  public:
    GridScreenObject* successScreen = nullptr;
    GridScreenObject* failScreen = nullptr;
    GridScreenObject* lockNeedMoneyScreen = nullptr;
    GridScreenObject* lockNeedLevelScreen = nullptr;
    GridScreenObject* unlockScreen = nullptr;
    engine::ui::Button* button = nullptr;  // the whole entry

    Zelvo::ChallengeLevel levelInfo;
    Zelvo::LevelStateHolder levelStateHolder;

    template <class V>
    void Visit(V& v) {
        v("successScreen", successScreen);
        v("failScreen", failScreen);
        v("lockNeedMoneyScreen", lockNeedMoneyScreen);
        v("lockNeedLevelScreen", lockNeedLevelScreen);
        v("unlockScreen", unlockScreen);
        v("button", button);
    }

    void Start() override;

    void Init(const Zelvo::LevelStateHolder& stateHolder) { levelStateHolder = stateHolder; }
    void SetLevelScriptable(const Zelvo::ChallengeLevel& scriptable) { levelInfo = scriptable; }
    void SetIndex(int index) { _levelIndex = index; }
    int index() const { return _levelIndex; }
    void SetParent(engine::GameObject* parent);
    // Records the state and shows its panel with its number.
    void SetLevelState(Zelvo::LevelStates levelState);
    // The tap: the selection system decides what it means.
    void ButtonDown();

  private:
    int _levelIndex = 0;
    bool _listening = false;
};

// One tap on a challenge entry, on an entity of its own.
struct ChallengeLevelObjectButtonDown {
    int index = 0;
    ChallengeLevelObject* self = nullptr;
};
