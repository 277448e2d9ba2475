#pragma once
// A scroll view: its content moves inside the viewport, which clips it. Vertical by default;
// verticalNormalizedPosition 1 shows the top of the content, 0 the bottom. The pointer drags it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PartSwitches.h"

namespace engine::ui {

class RectTransform;

class ScrollRect final : public Component {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // the object's own rectangle when not set
    bool vertical = true;
    bool horizontal = false;
    float verticalNormalizedPosition = 1;
    float horizontalNormalizedPosition = 0;

    template <class V>
    void Visit(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("vertical", vertical);
        v("horizontal", horizontal);
        v("verticalNormalizedPosition", verticalNormalizedPosition);
        v("horizontalNormalizedPosition", horizontalNormalizedPosition);
    }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition, verticalNormalizedPosition}; }
    void SetNormalizedPosition(Vector2 p) {
        horizontalNormalizedPosition = Clamp01(p.x);
        verticalNormalizedPosition = Clamp01(p.y);
    }
    // Moves the content with the pointer by a delta in canvas units.
    void Drag(Vector2 d);
    // How far the content can move, in canvas units, from the last layout.
    Vector2 scrollRange() const;

    RectTransform* viewRect() const;
    // Places the content from the normalised position; the canvas calls it before laying out children.
    void BeforeChildLayout();

    void OnEnable() override { PartSwitches::Note(); }
    void OnDisable() override { PartSwitches::Note(); }
};

}  // namespace engine::ui
