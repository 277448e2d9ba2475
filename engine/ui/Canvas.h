#pragma once
// The root of an interface tree, drawn over the board in screen space. Canvases draw in order of
// sortingOrder; inside one, objects draw in hierarchy order (later siblings on top).

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutMemo.h"

namespace engine::ui {

class Canvas : public Component {
  public:
    int sortingOrder = 0;

    template <class V>
    void Visit(V& v) {
        v("sortingOrder", sortingOrder);
    }

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Canvas*>& all();

    // From the last layout: canvas units per screen pixel inverse (screen = canvas * scaleFactor).
    float scaleFactor() const { return scaleFactor_; }
    Vector2 size() const { return size_; }
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor_; }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor_; }

    // Lays the tree out for a screen of this many pixels. True when a layout group or a scroll view
    // took part, so that laying out again may still move something; otherwise a second layout
    // would find exactly the same rectangles.
    bool Layout(int screenWidth, int screenHeight);

  private:
    friend class UiTree;

    float scaleFactor_ = 1;
    Vector2 size_{1080, 1920};
    LayoutMemo memo_;
};

// Scales a canvas so that it shows the reference resolution: match 0 fits the width, 1 the height,
// in between blends the two logarithmically. Without a scaler a canvas unit is a screen pixel.
class CanvasScaler final : public Component {
  public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    // Picks the match per screen: width for shapes taller than the reference, height for wider ones,
    // so the reference area always fits (phones from 9:16 to 9:21 and desktop windows).
    bool matchByAspect = true;

    template <class V>
    void Visit(V& v) {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("matchByAspect", matchByAspect);
    }

    float ScaleFactor(int w, int h) const;
};

}  // namespace engine::ui
