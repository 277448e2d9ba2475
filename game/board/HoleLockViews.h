#pragma once
// How a locked hole looks: a padlock over the hole and a price tag beside it (under it unless that
// covers something), both made when the hole enters the board. The tag is an interface label that
// follows the padlock on screen.

#include <vector>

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

// A plate hole as the price tags see it: its centre and drawn radius, and whether a lock (and so a
// tag) sits on it. World units.
struct PriceTagHole {
    engine::Vector2 at;
    float radius = 0;
    bool locked = false;
};

struct PriceTagLook {
    engine::Vector2 halfSize;  // half the tag's width and height
    float drop = 0.27f;        // how far under its lock's centre the tag's centre hangs
    engine::Rect board;        // the tags stay on the board
    float edgeMargin = 0.05f;  // and this far inside its lower and upper edges (the bars lie beyond)
};

// Where each lock's tag goes, as an offset from the lock ({0, 0} for a hole without one). A tag hangs
// under its lock unless that would cover another hole or leave the board (`edgeMargin` from its
// lower and upper edges); then it goes over the lock, slid along under or over it, beside it, or at
// a corner, the first of those that is clear; and no two tags overlap. Where no place is clear a tag
// takes the one that covers least. The locks are taken top row first, each row from the left, so
// the answer does not depend on the order the holes are listed in.
std::vector<engine::Vector2> PlacePriceTags(const std::vector<PriceTagHole>& holes, const PriceTagLook& look);

// The price tag: kept beside its target where PlacePriceTags puts it (under it by -offset.y world
// units unless that covers something), shown while the target is. The place is chosen when the board
// first shows and again only if the tag's size on the board changes (a resized window).
class LockPriceLabel : public engine::Component {
  public:
    engine::GameObject* tag = nullptr;  // the visible part
    engine::ui::Text* priceText = nullptr;
    engine::ui::Image* background = nullptr;
    engine::Vector2 offset{0, -0.27f};
    float edgeMargin = 0.05f;  // world units the tag keeps from the board's lower and upper edges

    template <class V>
    void Visit(V& v) {
        v("tag", tag);
        v("priceText", priceText);
        v("background", background);
        v("offset", offset);
        v("edgeMargin", edgeMargin);
    }
    void Follow(engine::GameObject* target) {
        _target = target;
        _placedFor = {-1, -1};
    }
    void Flash(float seconds) { _flash = seconds; }
    void LateUpdate() override;
    // The board and the canvas go at different moments of a reload: whichever goes first lets go
    // of the other.
    void OnDestroy() override;

  private:
    void Place(const PriceTagLook& look);

    engine::GameObject* _target = nullptr;
    engine::Vector2 _place;              // where PlacePriceTags put the tag, from its target
    engine::Vector2 _placedFor{-1, -1};  // for a tag of this half size on the board
    float _flash = 0;
    engine::Color _color;
    bool _colorKept = false;
};
