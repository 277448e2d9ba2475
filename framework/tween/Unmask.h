#pragma once
// The cut-out of a dimming overlay: the object it sits on is laid over a target rectangle, so
// whatever it shows (the target's own sprite, for a spotlight) appears exactly where the target is.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Zelvo {

class Unmask : public engine::Component {
  public:
    engine::ui::RectTransform* fitTarget = nullptr;

    // Takes the target's pivot, size and canvas position, from the last layout of both. Does
    // nothing when this object has no rectangle.
    void Fit(engine::ui::RectTransform& target);

    // The anchored position that puts rect's pivot on the canvas point, under rect's parent as laid
    // out last. A rectangle without a parent rectangle takes the point as it is.
    static engine::Vector2 AnchoredPositionFor(const engine::ui::RectTransform& rect,
                                               engine::Vector2 canvasPoint);
    // Where the rectangle's pivot is on the canvas.
    static engine::Vector2 CanvasPivot(const engine::ui::RectTransform& rect) {
        return rect.localToCanvas().Apply({0, 0});
    }
};

}  // namespace Zelvo
