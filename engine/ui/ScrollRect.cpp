/*
 * Keeps the scroll position as fractions from 0 to 1 and turns it into an offset of the content.
 * Drag changes the fractions; BeforeChildLayout applies them at the next layout.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

Vector2 ScrollRect::scrollRange() const {
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    Rect c = content->canvasRect(), v = view->canvasRect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

// Dividing by the range turns distance into a fraction: with a range of 400, dragging up by 100
// moves the vertical position from 1 to 0.75.
void ScrollRect::Drag(Vector2 d) {
    Vector2 range = scrollRange();
    // Dragging up shows more of the bottom.
    if (vertical && range.y > 0)
        verticalNormalizedPosition = Clamp01(verticalNormalizedPosition - d.y / range.y);
    if (horizontal && range.x > 0)
        horizontalNormalizedPosition = Clamp01(horizontalNormalizedPosition - d.x / range.x);
}

void ScrollRect::BeforeChildLayout() {
    if (!content) return;
    Vector2 range = scrollRange();
    // Content hangs from the viewport's top-left corner.
    content->anchorMin = {0, 1};
    content->anchorMax = {horizontal ? 0.0f : 1.0f, 1};
    content->pivot = {0, 1};
    float x = horizontal ? -horizontalNormalizedPosition * range.x : 0;
    // Position 1 shows the top with no offset; 0 lifts the content by the full range.
    float y = vertical ? (1 - verticalNormalizedPosition) * range.y : 0;
    content->anchoredPosition = {x, y};
    if (!horizontal) content->sizeDelta.x = 0;
}

}  // namespace engine::ui
