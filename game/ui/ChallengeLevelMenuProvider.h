#pragma once
// The challenge menu (a scrolling grid of challenge entries with its open button and availability
// badge) and the pop-up that announces a newly available challenge.

#include <vector>

#include "engine/scene/EntityProvider.h"
#include "game/data/Data.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
class ChallengeLevelObject;

struct ChallengeLevelMenuComponent {
    engine::GameObject* parent = nullptr;
    engine::GameObject* challengeMenuOpenButton = nullptr;
    engine::GameObject* challengeMenuContent = nullptr;
    engine::ui::Text* unlockChallengeLevelCountText = nullptr;
    engine::GameObject* unlockChallengeLevelCountParent = nullptr;
    engine::GameObject* energyPlusObject = nullptr;
    engine::ui::ScrollRect* scrollView = nullptr;
    std::vector<ChallengeLevelObject*> levelObjectsList;  // menu order, made on the first opening
    // Each entry's state as the scene start settled it, until the entries are made from it.
    std::vector<Zelvo::LevelStateHolder> entryStates;
    // Bound for a progress bar the menu does not drive.
    engine::ui::Image* barImage = nullptr;
    engine::ui::Text* successCountText = nullptr;
    engine::GameObject* barParent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("challengeMenuOpenButton", challengeMenuOpenButton);
        v("challengeMenuContent", challengeMenuContent);
        v("unlockChallengeLevelCountText", unlockChallengeLevelCountText);
        v("unlockChallengeLevelCountParent", unlockChallengeLevelCountParent);
        v("energyPlusObject", energyPlusObject);
        v("scrollView", scrollView);
        v("barImage", barImage);
        v("successCountText", successCountText);
        v("barParent", barParent);
    }
};

struct ChallengeLevelPopUpComponent {
    engine::GameObject* parent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};

// Both sit in the main scene, which may enable them before its installer has made the world: they
// then take their entity on Start.
class ChallengeLevelMenuProvider : public engine::EntityProvider<ChallengeLevelMenuComponent> {
  public:
    engine::ui::Button* openButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* energyButton = nullptr;

    template <class V>
    void Visit(V& v) {
        engine::EntityProvider<ChallengeLevelMenuComponent>::Visit(v);
        v("openButton", openButton);
        v("closeButton", closeButton);
        v("energyButton", energyButton);
    }
    void Start() override;

    void OpenMenu();
    void CloseMenu();
    // Only while energy is below the maximum.
    void OpenEnergyMenu();
};

class ChallengeLevelPopUpProvider : public engine::EntityProvider<ChallengeLevelPopUpComponent> {
  public:
    engine::ui::Button* goButton = nullptr;
    engine::ui::Button* noThanksButton = nullptr;

    template <class V>
    void Visit(V& v) {
        engine::EntityProvider<ChallengeLevelPopUpComponent>::Visit(v);
        v("goButton", goButton);
        v("noThanksButton", noThanksButton);
    }
    void Start() override;

    void GoToChallenges();
    void NoThanksButton();
};
