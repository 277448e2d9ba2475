#pragma once
// The layout rectangle of an interface object, in canvas units (y up): anchors in the parent's
// rectangle, a pivot, the anchored position of the pivot and the size beyond the anchors. The
// object's Transform adds its scale and rotation about the pivot (button punches, spins).

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Button;
class Graphic;
class LayoutGroup;
class ScrollRect;

class RectTransform final : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    template <class V>
    void Visit(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // Local rectangle relative to the pivot, from the last layout.
    Rect rect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }
    // The rectangle in canvas units before scale and rotation, from the last layout.
    Rect canvasRect() const {
        return {pivotPosition_.x - pivot.x * size_.x, pivotPosition_.y - pivot.y * size_.y, size_.x, size_.y};
    }
    // Local units (relative to the pivot) -> canvas units, scale and rotation included.
    const render::Affine2& localToCanvas() const { return localToCanvas_; }
    // True when the canvas point lies in the rectangle (scale and rotation taken into account).
    bool Contains(Vector2 p) const;

    // Fills the rectangle inside the parent's; called by the canvas layout, parent first.
    void Layout(const Rect& parentRect, const render::Affine2& parentToCanvas, Vector2 parentPivotPosition);
    void SetSizeWithCurrentAnchors(bool vertical, float size);

    // What the layout reads of this rectangle and its transform, and what it left here, bit for bit
    // (a zero's sign included): while every rectangle of a canvas shows the same words, laying the
    // canvas out again would find exactly what it holds.
    static constexpr int kLayoutWords = 26;
    using LayoutState = std::array<uint32_t, kLayoutWords>;
    LayoutState layoutState() const;
    // The public fields' words of layoutState(): game code writes them directly, so they are
    // looked at each time, while the transform and the layout's results have stamps to go by.
    bool FieldsAre(const LayoutState& s) const {
        // Pairs of words at once, without a branch per word: a tap checks every rectangle.
        auto differ = [&s](Vector2 field, size_t pair) {
            uint64_t held;
            std::memcpy(&held, &s[2 * pair], sizeof held);
            return std::bit_cast<uint64_t>(field) ^ held;
        };
        return (differ(anchorMin, 0) | differ(anchorMax, 1) | differ(pivot, 2) | differ(anchoredPosition, 3) |
                differ(sizeDelta, 4)) == 0;
    }
    // Taken afresh when the rectangle is made and at each of its layouts that changes what it holds
    // (by a bit), and never given twice: equal to one noted earlier, this is the same rectangle,
    // holding the same layout results (even where objects were freed and new ones took their
    // addresses).
    uint64_t layoutStamp() const { return layoutStamp_; }
    // Anchors and pivot at one point of the parent, keeping the size.
    void SetAnchorsAndPivot(Vector2 anchor, Vector2 newPivot) {
        anchorMin = anchorMax = anchor;
        pivot = newPivot;
    }

    // The interface parts of this object, as the first of each kind among its components (graphics
    // all, in order). The layout and the draw list look at them for every object in every pass: they
    // are found again only when the object's components change, not searched for each time.
    struct Parts {
        static constexpr int kGraphics = 4;
        LayoutGroup* layoutGroup = nullptr;
        ScrollRect* scroll = nullptr;
        Button* button = nullptr;
        Graphic* graphics[kGraphics] = {};
        int graphicCount = 0;
        bool moreGraphics = false;  // past kGraphics: the walk lists them from the components
        bool operator==(const Parts&) const = default;
    };
    const Parts& parts();
    // Found when the object comes on (a loaded scene's objects have all their components by then),
    // so that the first tap of play does not pay for it.
    void OnEnable() override { FindParts(); }

  private:
    void FindParts();

    Parts parts_;
    uint32_t partsVersion_ = 0;
    bool partsKnown_ = false;
    Vector2 size_{100, 100};
    Vector2 pivotPosition_;
    render::Affine2 localToCanvas_;
    static inline uint64_t s_layoutStamps = 0;
    uint64_t layoutStamp_ = ++s_layoutStamps;
};

}  // namespace engine::ui
