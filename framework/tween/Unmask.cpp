/*
 * Lays this object's rectangle over a target one, by turning the target's pivot point on the
 * canvas into an anchored position under this object's parent.
 */
#include "framework/tween/Unmask.h"

#include "engine/scene/GameObject.h"

namespace Zelvo {

using engine::Vector2;
using engine::ui::RectTransform;

Vector2 Unmask::AnchoredPositionFor(const RectTransform& rect, Vector2 canvasPoint) {
    const engine::GameObject* object = rect.gameObject();
    const RectTransform* parent =
        object && object->parent() ? object->parent()->GetComponent<RectTransform>() : nullptr;
    // Without a parent rectangle the canvas point is returned as it is.
    if (parent == nullptr) return canvasPoint;
    const engine::Rect area = parent->canvasRect();
    const Vector2 parentPivot{area.x + parent->pivot.x * area.width, area.y + parent->pivot.y * area.height};
    // Undo the parent's scale and rotation, then measure from where the anchors put the pivot.
    const Vector2 laidOut = parent->localToCanvas().Inverse().Apply(canvasPoint) + parentPivot;
    const Vector2 anchorMin{area.x + area.width * rect.anchorMin.x, area.y + area.height * rect.anchorMin.y};
    const Vector2 anchorMax{area.x + area.width * rect.anchorMax.x, area.y + area.height * rect.anchorMax.y};
    const Vector2 anchored{anchorMin.x + (anchorMax.x - anchorMin.x) * rect.pivot.x,
                           anchorMin.y + (anchorMax.y - anchorMin.y) * rect.pivot.y};
    // In x, a parent from 0 to 100 with both anchors at 0.5 gives an anchored of 50; a laidOut of
    // 70 then yields 20.
    return laidOut - anchored;
}

void Unmask::Fit(RectTransform& target) {
    // Kept by pointer, and set even when this object has no rectangle to fit.
    fitTarget = &target;
    RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) return;
    const engine::Rect size = target.canvasRect();
    // Point anchors, so the size is the rectangle's own and does not follow the parent.
    const Vector2 anchor = own->anchorMin + (own->anchorMax - own->anchorMin) * 0.5f;
    // Must come before the position is set, because AnchoredPositionFor reads the new anchors and
    // pivot from own.
    own->SetAnchorsAndPivot(anchor, target.pivot);
    own->sizeDelta = {size.width, size.height};
    own->anchoredPosition = AnchoredPositionFor(*own, CanvasPivot(target));
}

}  // namespace Zelvo
