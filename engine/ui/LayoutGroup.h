#pragma once
// Places the children of an object: in a column (vertical layout) or in rows of cells (grid).
// Children that are inactive are skipped. With fitContent the group's own height follows its
// children (the content of a scroll view).

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PartSwitches.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class V>
    void Visit(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    bool fitContent = false;
    // Positions the children inside `self` (already laid out).
    virtual void Arrange(RectTransform& self) = 0;
    // Everything Arrange reads of the group itself, bit for bit: the canvas lays out again when
    // they change.
    static constexpr int kSettingWords = 11;
    using Settings = std::array<uint32_t, kSettingWords>;
    virtual Settings settings() const = 0;

    void OnEnable() final { PartSwitches::Note(); }
    void OnDisable() final { PartSwitches::Note(); }
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = true;  // stretch children to the width
    // 0 left, 1 centre, 2 right when widths are not controlled
    int childAlignment = 1;

    template <class V>
    void Visit(V& v) {
        v("padding", padding);
        v("spacing", spacing);
        v("childControlWidth", childControlWidth);
        v("childAlignment", childAlignment);
        v("fitContent", fitContent);
    }
    void Arrange(RectTransform& self) override;
    Settings settings() const override;
};

class GridLayoutGroup : public LayoutGroup {
  public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int constraintCount = 0;  // columns; 0 fits as many as the width allows
    bool centerRows = true;

    template <class V>
    void Visit(V& v) {
        v("padding", padding);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraintCount", constraintCount);
        v("centerRows", centerRows);
        v("fitContent", fitContent);
    }
    void Arrange(RectTransform& self) override;
    Settings settings() const override;
};

}  // namespace engine::ui
