#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
int g_width = 0, g_height = 0;
// The canvases of the last Collect; room taken at start, so that the first tap grows nothing.
std::vector<Canvas*> g_canvases = [] {
    std::vector<Canvas*> room;
    room.reserve(64);
    return room;
}();

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Axis-aligned canvas box of a laid-out rectangle.
Rect Box(const RectTransform& rt) {
    Rect r = rt.rect();
    const render::Affine2& m = rt.localToCanvas();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 q = m.Apply(p);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Walk(GameObject& o, Canvas* canvas, bool clipped, Rect clip, std::vector<UiTreeEntry>& out) {
    if (!o.activeInHierarchy()) return;
    auto* rt = o.GetComponent<RectTransform>();
    ScrollRect* s = nullptr;
    if (rt) {
        const RectTransform::Parts& parts = rt->parts();
        if (auto* b = parts.button; b && b->isActiveAndEnabled()) b->ApplyLook();
        if (!parts.moreGraphics) {
            for (int i = 0; i < parts.graphicCount; ++i)
                if (Graphic* g = parts.graphics[i]; g->isActiveAndEnabled())
                    out.push_back({g, rt, canvas, clipped, clip});
        } else {
            for (const auto& c : o.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->isActiveAndEnabled()) out.push_back({g, rt, canvas, clipped, clip});
            }
        }
        s = parts.scroll;
    } else {
        s = o.GetComponent<ScrollRect>();
    }
    // A scroll view clips what lies inside its viewport.
    if (s && !s->isActiveAndEnabled()) s = nullptr;
    if (s && rt) {
        RectTransform* view = s->viewRect();
        if (view == rt) {
            Rect box = Box(*rt);
            clip = clipped ? Intersect(clip, box) : box;
            clipped = true;
        }
    }
    for (const auto& child : o.children()) {
        bool childClipped = clipped;
        Rect childClip = clip;
        if (s && s->viewport && s->viewport->gameObject() == child.get()) {
            Rect box = Box(*s->viewport);
            childClip = clipped ? Intersect(clip, box) : box;
            childClipped = true;
        }
        Walk(*child, canvas, childClipped, childClip, out);
    }
}
}  // namespace

int UiTree::lastWidth() {
    return g_width > 0 ? g_width : Screen::width();
}
int UiTree::lastHeight() {
    return g_height > 0 ? g_height : Screen::height();
}

void UiTree::SortedCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::all())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable without the buffer std::stable_sort would allocate each frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
}

void UiTree::Collect(int w, int h, std::vector<UiTreeEntry>& out) {
    g_width = w;
    g_height = h;
    out.clear();
    SortedCanvases(g_canvases);
    for (Canvas* c : g_canvases) {
        // Twice where scroll contents or layout groups are placed from sizes their own layout finds.
        if (c->Layout(w, h)) c->Layout(w, h);
        Walk(*c->gameObject(), c, false, {}, out);
    }
}

}  // namespace engine::ui
