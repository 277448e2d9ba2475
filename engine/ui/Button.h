#pragma once
// A clickable interface object: the event system clicks it when the pointer goes down and up on
// it. Its target graphic shows the normal, pressed and disabled looks (a colour tint, and a sprite
// swap when those sprites are given).

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"
#include "engine/ui/PartSwitches.h"

namespace engine::ui {

class Graphic;

class Button : public Component {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the object's own graphic when not set
    Color normalColor = Color::white();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<render::Sprite> pressedSprite, disabledSprite;
    // Pressed buttons sink a little, like a key.
    float pressedScale = 0.95f;

    template <class V>
    void Visit(V& v) {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("pressedSprite", pressedSprite);
        v("disabledSprite", disabledSprite);
        v("pressedScale", pressedScale);
    }

    // onClick: listeners run in the order added.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners when interactable (what a tap does).
    void Click();

    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    // Writes the current look into the target graphic; the canvas calls it before drawing.
    void ApplyLook();

    void Awake() override;
    void OnEnable() final { PartSwitches::Note(); }
    void OnDisable() final;

  private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    std::shared_ptr<render::Sprite> normalSprite_;
    bool spriteKnown_ = false;
};

}  // namespace engine::ui
