#pragma once
// One level badge of the road map.

#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace MonoObjects {
// How a badge looks.
enum class LevelState : int { previous = 0, current = 1, next = 2 };
}  // namespace MonoObjects

class LevelUIObject : public engine::Component {
  public:
    engine::ui::Text* levelIndexText = nullptr;
    engine::ui::Image* levelBackground = nullptr;
    engine::GameObject* levelStateParent = nullptr;  // the hard-level mark
    engine::GameObject* bossMark = nullptr;          // shown where a boss is offered
    engine::GameObject* parent = nullptr;            // the badge's visible part

    template <class V>
    void Visit(V& v) {
        v("levelIndexText", levelIndexText);
        v("levelBackground", levelBackground);
        v("levelStateParent", levelStateParent);
        v("bossMark", bossMark);
        v("parent", parent);
    }

    void SetActive(bool isActive);
    void SetLevelIndex(int index);
    void SetAsHardLevel(bool isHardLevel);
    void SetAsBossLevel(bool offersBoss);
    // The background sprite of the look, from the templates' record; other values change nothing.
    void SetLevelState(MonoObjects::LevelState levelState);
    void SetScale(float scaleVal);
};
