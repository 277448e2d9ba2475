#pragma once
// The in-level heads-up display: the level title with its stage markers, the top menu, the money
// group and the booster introductions.

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

struct InGameMenuComponent {
    engine::GameObject* parent = nullptr;          // the whole display
    engine::GameObject* safeAreaParent = nullptr;  // its top area
    engine::GameObject* levelStageParent = nullptr;
    engine::ui::Text* levelText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("safeAreaParent", safeAreaParent);
        v("levelStageParent", levelStageParent);
        v("levelText", levelText);
    }
};

// The top menu with the settings button.
struct MainMenuComponent {
    engine::GameObject* parent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};

// The money counter group.
struct MoneyMenuComponent {
    engine::GameObject* parent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};

struct BoosterPopUpMenuComponent {
    engine::GameObject* screwBoostPopUpParent = nullptr;
    engine::GameObject* stickBoostPopUpParent = nullptr;

    template <class V>
    void Visit(V& v) {
        v("screwBoostPopUpParent", screwBoostPopUpParent);
        v("stickBoostPopUpParent", stickBoostPopUpParent);
    }
};
