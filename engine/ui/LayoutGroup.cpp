/*
 * Turns a group's padding, spacing and cell settings into positions for its active children that
 * have a rectangle. Arrange reads the group's own rectangle, so that must be laid out first; it
 * then writes only the children's anchors, pivot, position and size, which take effect when the
 * children are laid out. With fitContent it finally rewrites the group's own sizeDelta, which
 * shows in its rectangle at its next layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/ui/ExactComponent.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Pins a child to the parent's top-left corner with its pivot at its centre.
void Place(RectTransform& child, Vector2 centreFromTopLeft, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.pivot = {0.5f, 0.5f};
    // Offsets are measured downwards from the top edge while canvas y points up, hence the sign
    // change.
    child.anchoredPosition = {centreFromTopLeft.x, -centreFromTopLeft.y};
    child.sizeDelta = size;
}
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}
}  // namespace

// A field that Arrange starts to read must be added here too, or changing it would leave the kept
// layout in place. Unused words stay zero so that they compare equal.
LayoutGroup::Settings VerticalLayoutGroup::settings() const {
    return {Bits(padding.left),
            Bits(padding.right),
            Bits(padding.top),
            Bits(padding.bottom),
            Bits(spacing),
            childControlWidth,
            static_cast<uint32_t>(childAlignment),
            fitContent,
            0,
            0,
            0};
}

LayoutGroup::Settings GridLayoutGroup::settings() const {
    return {Bits(padding.left),   Bits(padding.right), Bits(padding.top),
            Bits(padding.bottom), Bits(cellSize.x),    Bits(cellSize.y),
            Bits(spacing.x),      Bits(spacing.y),     static_cast<uint32_t>(constraintCount),
            centerRows,           fitContent};
}

void VerticalLayoutGroup::Arrange(RectTransform& self) {
    Rect r = self.canvasRect();
    float y = padding.top;
    float inner = r.width - padding.left - padding.right;
    bool first = true;
    for (const auto& c : gameObject()->children()) {
        if (!c->activeSelf()) continue;
        auto* rt = ExactComponent<RectTransform>(*c);
        if (!rt) continue;
        if (!first) y += spacing;
        first = false;
        float w = childControlWidth ? inner : rt->sizeDelta.x, h = rt->sizeDelta.y;
        // With controlled widths w equals inner, so all three alignments give the same centre.
        float x = padding.left + (childAlignment == 0   ? w / 2
                                  : childAlignment == 2 ? inner - w / 2
                                                        : inner / 2);
        Place(*rt, {x, y + h / 2}, {w, h});
        y += h;
    }
    y += padding.bottom;
    if (fitContent) self.SetSizeWithCurrentAnchors(true, y);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    Rect r = self.canvasRect();
    float inner = r.width - padding.left - padding.right;
    // The added spacing makes up for the last column having no gap after it: inner 340, cells 100
    // and spacing 20 give 360 / 120 = 3 columns.
    int columns =
        constraintCount > 0
            ? constraintCount
            : std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
    int n = 0;
    for (const auto& c : gameObject()->children())
        if (c->activeSelf() && ExactComponent<RectTransform>(*c)) ++n;
    // Rounds up: 7 children in 3 columns take 3 rows, none take 0.
    int rows = (n + columns - 1) / columns;
    float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    // Centres the full row width, so a part-filled last row still starts at the left column.
    float x0 = padding.left + (centerRows ? (inner - rowWidth) / 2 : 0);
    int i = 0;
    for (const auto& c : gameObject()->children()) {
        if (!c->activeSelf()) continue;
        auto* rt = ExactComponent<RectTransform>(*c);
        if (!rt) continue;
        int col = i % columns, row = i / columns;
        Place(*rt,
              {x0 + col * (cellSize.x + spacing.x) + cellSize.x / 2,
               padding.top + row * (cellSize.y + spacing.y) + cellSize.y / 2},
              cellSize);
        ++i;
    }
    // With no rows the max keeps the gap count from becoming -1.
    if (fitContent)
        self.SetSizeWithCurrentAnchors(
            true, padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y);
}

}  // namespace engine::ui
