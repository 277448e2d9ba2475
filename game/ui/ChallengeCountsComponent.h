#pragma once
// The moves-left and time-left display of the in-level screen.

#include "engine/scene/EntityProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
class Animator;
}  // namespace engine::ui

struct ChallengeCountsComponent {
    engine::GameObject* moves = nullptr;
    engine::GameObject* time = nullptr;
    engine::GameObject* parent = nullptr;
    engine::ui::Text* moveText = nullptr;
    engine::ui::Text* timeText = nullptr;
    engine::ui::Animator* startAnim = nullptr;

    template <class V>
    void Visit(V& v) {
        v("moves", moves);
        v("time", time);
        v("parent", parent);
        v("moveText", moveText);
        v("timeText", timeText);
        v("startAnim", startAnim);
    }
};

// The display sits in the main scene, which may enable it before its installer has made the world;
// it then takes its entity on Start.
class ChallengeCountsProvider : public engine::EntityProvider<ChallengeCountsComponent> {
  public:
    void Start() override {
        if (!HasEntity()) OnEnable();
    }
};
