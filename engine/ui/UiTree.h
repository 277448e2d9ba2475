#pragma once
// The interface as drawn: the graphics of every canvas in draw order, each with the clip of the
// scroll views around it. Drawing and pointer hits both walk this one list.

#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

struct UiTreeEntry {
    Graphic* graphic;
    RectTransform* rect;
    Canvas* canvas;
    bool clipped;
    Rect clip;  // canvas units, when clipped
};

class UiTree {
  public:
    // Lays out every enabled canvas for the screen size and lists their graphics, bottom first.
    // True when every canvas was served from its kept layout, nothing laid out anew.
    static bool Collect(int w, int h, std::vector<UiTreeEntry>& out);
    // Canvases in draw order (by sortingOrder, then the order they were enabled).
    static void SortedCanvases(std::vector<Canvas*>& out);
    // The size used by the last Collect, or the Screen's size before any.
    static int lastWidth();
    static int lastHeight();
};

}  // namespace engine::ui
