#pragma once
// How a locked hole looks: a padlock over the hole and a price tag under it, both made when the hole
// enters the board. The tag is an interface label that follows the padlock on screen.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/board/SceneEntityProvider.h"
#include "game/board/ScrewHoleComponents.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// On a plate hole, after its ScrewHoleProvider. Without authored lock objects it makes its own
// from the "hole_lock" and "hole_lock_price" templates.
class ScrewHoleLockProvider : public board::AddOnProvider<ScrewHoleLockComponent> {
  public:
    void OnEnable() override;

  private:
    void BuildLook();
    bool _built = false;
};

// The padlock. A refused tap shakes it and flashes its tag red.
class HoleLockView : public engine::Component {
  public:
    float wobbleTime = 0.45f;
    float wobbleDegrees = 14;

    template <class V>
    void Visit(V& v) {
        v("wobbleTime", wobbleTime);
        v("wobbleDegrees", wobbleDegrees);
    }
    void Refuse();
    void Update() override;
    void OnDestroy() override;
    // Seconds of wobble left (0 at rest).
    float wobbleLeft() const { return _left; }
    class LockPriceLabel* priceLabel = nullptr;

  private:
    float _left = 0;
};

// How far above (positive) or below (negative) its lock a price tag's centre sits: `drop` below,
// unless that would take the tag within `margin` of the board's lower edge (a hole near the bottom,
// over the booster bar), then as far above. World units; `tagHalfHeight` is half the tag's height.
inline float PriceTagRise(float lockY, float drop, float tagHalfHeight, float boardBottom, float margin) {
    return lockY - drop - tagHalfHeight < boardBottom + margin ? drop : -drop;
}

// The price tag: kept under its target by -offset.y world units (over it near the board's lower
// edge), shown while the target is.
class LockPriceLabel : public engine::Component {
  public:
    engine::GameObject* tag = nullptr;  // the visible part
    engine::ui::Text* priceText = nullptr;
    engine::ui::Image* background = nullptr;
    engine::Vector2 offset{0, -0.27f};
    float edgeMargin = 0.05f;  // world units the tag keeps from the board's lower edge

    template <class V>
    void Visit(V& v) {
        v("tag", tag);
        v("priceText", priceText);
        v("background", background);
        v("offset", offset);
        v("edgeMargin", edgeMargin);
    }
    void Follow(engine::GameObject* target) { _target = target; }
    void Flash(float seconds) { _flash = seconds; }
    void LateUpdate() override;
    // The board and the canvas go at different moments of a reload: whichever goes first lets go
    // of the other.
    void OnDestroy() override;

  private:
    engine::GameObject* _target = nullptr;
    float _flash = 0;
    engine::Color _color;
    bool _colorKept = false;
};
