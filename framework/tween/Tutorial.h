#pragma once
// The tutorial spotlight: dims the screen, lifts one button out of the dimming and points at it.
// A tap on the spotlight is a tap on the real button; either closes the tutorial and reports it.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
namespace ecs {
class World;
}
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Zelvo {

class Unmask;

class Tutorial : public engine::Component {
  public:
    // Named in the scene file.
    engine::GameObject* tutorialPanel = nullptr;  // the dimming overlay
    engine::GameObject* mask = nullptr;           // holds the spotlight
    engine::GameObject* handle = nullptr;         // the pointing hand

    template <class V>
    void Visit(V& v) {
        v("tutorialPanel", tutorialPanel);
        v("mask", mask);
        v("handle", handle);
    }

    static constexpr float kSpotlightTime = 0.2f;
    static constexpr float kSpotlightStartScale = 10.0f;

    void Awake() override;
    // Stops the spotlight animation, which writes this object's child.
    void OnDestroy() override;

    // Needs a target button with an image. The spotlight shrinks onto the button from ten times its
    // size, then the hand appears on it. completeFunction runs once, on the first tap.
    void ActiveTutorialButton(engine::ui::Button& button, std::function<void()> completeFunction);

  private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    Unmask* _unmask = nullptr;

    // Shared with the listeners and the animation callback, which may outlive this script (they
    // sit on the game's button and in the tween world): they act only while it exists and only
    // for the activation that made them.
    struct Session {
        Tutorial* owner = nullptr;
        uint32_t activation = 0;
        // The button whose taps the spotlight passes on.
        engine::ui::Button* target = nullptr;
    };
    std::shared_ptr<Session> _session = std::make_shared<Session>(Session{this});
    engine::ecs::World* _tweenWorld = nullptr;
    engine::ecs::Entity _spotlightTween;

    void Close();
    void ShowHandle(engine::ui::RectTransform* target);
};

}  // namespace Zelvo
