#include "engine/ui/UiTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExactComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PartSwitches.h"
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
    // Rectangles that do not meet give zero width or height, never a negative one, so nested clips
    // stay valid.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Axis-aligned canvas box of a laid-out rectangle.
Rect Box(const RectTransform& rt) {
    Rect r = rt.rect();
    const render::Affine2& m = rt.localToCanvas();
    // Starts inside out so that the first corner sets all four bounds. Every corner is tested
    // because under rotation any of them can be the outermost.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 q = m.Apply(p);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Walk(GameObject& o, Canvas* canvas, bool clipped, Rect clip, std::vector<UiTreeEntry>& out,
          std::vector<Button*>& buttons) {
    if (!o.activeInHierarchy()) return;
    auto* rt = ExactComponent<RectTransform>(o);
    ScrollRect* s = nullptr;
    if (rt) {
        const RectTransform::Parts& parts = rt->parts();
        if (auto* b = parts.button; b && b->isActiveAndEnabled()) {
            b->ApplyLook();
            buttons.push_back(b);
        }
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
        s = ExactComponent<ScrollRect>(o);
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
        Walk(*child, canvas, childClipped, childClip, out, buttons);
    }
}

// Which of an object's parts are switched on.
uint32_t LiveParts(const RectTransform::Parts& p) {
    uint32_t live = 0;
    for (int i = 0; i < p.graphicCount; ++i)
        if (p.graphics[i]->isActiveAndEnabled()) live |= 1u << i;
    if (p.button && p.button->isActiveAndEnabled()) live |= LayoutRecord::kButtonOn;
    if (p.scroll && p.scroll->isActiveAndEnabled()) live |= LayoutRecord::kScrollOn;
    if (p.layoutGroup && p.layoutGroup->isActiveAndEnabled()) live |= LayoutRecord::kGroupOn;
    return live;
}

// A scroll view without a rectangle of its own still clips its viewport.
uint32_t LiveScroll(const ScrollRect* s) {
    return s && s->isActiveAndEnabled() ? LayoutRecord::kScrollOn : 0;
}

// Records the objects in the order the layout walks them. False when the canvas cannot be served
// from its records: scroll views place their content from the layout before, and graphics past
// those an object keeps at hand are not recorded.
bool Record(GameObject& o, LayoutMemo& memo) {
    LayoutRecord& r = memo.records.emplace_back();
    LayoutRecordDetail& d = memo.details.emplace_back();
    r.object = &o;
    r.rect = ExactComponent<RectTransform>(o);
    r.componentsVersion = o.componentsVersion();
    if (r.rect) {
        d.parts = r.rect->parts();
        r.live = LiveParts(d.parts);
        if (r.live & LayoutRecord::kGroupOn) d.group = d.parts.layoutGroup->settings();
        const RectTransform::LayoutState state = r.rect->layoutState();
        std::copy_n(state.begin(), r.fields.size(), r.fields.begin());
        std::copy(state.begin() + RectTransform::kFieldWords, state.end(), d.rest.begin());
        r.laidOut = r.rect->layoutStamp();
    } else {
        d.parts.scroll = ExactComponent<ScrollRect>(o);
        r.live = LiveScroll(d.parts.scroll);
    }
    bool servable = !(r.live & LayoutRecord::kScrollOn) && !d.parts.moreGraphics;
    for (const auto& child : o.children())
        if (child->activeInHierarchy()) servable = Record(*child, memo) && servable;
    return servable;
}

// Notes when the records were taken or last found to hold.
void Stamp(LayoutMemo& memo) {
    memo.made = PartLife::count();
    memo.placedAt = Transform::placementChanges();
    memo.partsAt = PartSwitches::count();
}

// One object read as its record holds, children aside. `switched` is false while no interface
// part anywhere was switched on or off since the records last held, `remade` while none was made
// or destroyed.
inline bool Holds(GameObject& o, LayoutRecord& r, const LayoutRecordDetail& d, uint64_t placedAt, bool remade,
                  bool switched) {
    if (r.object != &o || r.componentsVersion != o.componentsVersion()) return false;
    // The parts kept are this object's while its components are unchanged, unless the object
    // itself is new at an old one's address.
    RectTransform* rt = remade ? ExactComponent<RectTransform>(o) : r.rect;
    if (rt != r.rect) return false;
    if (rt) {
        if (remade && !(rt->parts() == d.parts)) return false;
        if (switched && LiveParts(d.parts) != r.live) return false;
        if ((r.live & LayoutRecord::kGroupOn) && d.parts.layoutGroup->settings() != d.group) return false;
        // The fields always; the rest only when the transform was written or the rectangle's
        // results changed since the records last held. The stamp tells the same rectangle, so the
        // same transform, also where objects were freed.
        if (!rt->FieldsAre(r.fields.data())) return false;
        if (o.transform()->lastChange() > placedAt || rt->layoutStamp() != r.laidOut) {
            // The fields were found equal just above.
            const RectTransform::LayoutState state = rt->layoutState();
            if (!std::equal(d.rest.begin(), d.rest.end(), state.begin() + RectTransform::kFieldWords))
                return false;
            r.laidOut = rt->layoutStamp();
        }
    } else if (remade || switched) {
        const ScrollRect* s = remade ? ExactComponent<ScrollRect>(o) : d.parts.scroll;
        if (s != d.parts.scroll || (switched && LiveScroll(s) != r.live)) return false;
    }
    return true;
}

// True when every object walked last time is walked again in the same order, reading the same.
// The walk keeps its own stack of child lists rather than a call per object; a tree deeper than
// it holds is taken as changed, and laid out again.
bool Unchanged(GameObject& root, LayoutMemo& memo) {
    const bool remade = PartLife::count() != memo.made;
    const bool switched = PartSwitches::count() != memo.partsAt;
    const uint64_t placedAt = memo.placedAt;
    LayoutRecord* next = memo.records.data();
    LayoutRecord* const end = next + memo.records.size();
    const LayoutRecordDetail* detail = memo.details.data();
    using Child = const std::unique_ptr<GameObject>*;
    struct Siblings {
        Child at, end;
    };
    constexpr int kDepth = 64;
    std::array<Siblings, kDepth> open;
    Siblings* top = open.data();  // past the innermost list still being walked
    if (next == end || !Holds(root, *next++, *detail++, placedAt, remade, switched)) return false;
    *top++ = {root.children().data(), root.children().data() + root.children().size()};
    while (top != open.data()) {
        Siblings& level = top[-1];
        if (level.at == level.end) {
            --top;
            continue;
        }
        GameObject& o = **level.at++;
        if (!o.activeInHierarchy()) continue;
        if (next == end || !Holds(o, *next++, *detail++, placedAt, remade, switched)) return false;
        const auto& children = o.children();
        if (children.empty()) continue;
        if (top == open.data() + kDepth) return false;
        *top++ = {children.data(), children.data() + children.size()};
    }
    if (next != end) return false;
    Stamp(memo);
    return true;
}

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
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

bool UiTree::Collect(int w, int h, std::vector<UiTreeEntry>& out) {
    bool kept = true;
    g_width = w;
    g_height = h;
    out.clear();
    SortedCanvases(g_canvases);
    for (Canvas* c : g_canvases) {
        LayoutMemo& m = c->memo_;
        GameObject& root = *c->gameObject();
        // Everything the canvas's own layout reads and leaves, besides its tree.
        auto canvasWords = [&](const CanvasScaler* s) {
            return std::array<uint32_t, 9>{static_cast<uint32_t>(w),
                                           static_cast<uint32_t>(h),
                                           Bits(c->scaleFactor_),
                                           Bits(c->size_.x),
                                           Bits(c->size_.y),
                                           s ? Bits(s->referenceResolution.x) : 0,
                                           s ? Bits(s->referenceResolution.y) : 0,
                                           s ? Bits(s->matchWidthOrHeight) : 0,
                                           s ? static_cast<uint32_t>(s->matchByAspect) : 2};
        };
        if (m.valid && root.componentsVersion() == m.rootVersion && canvasWords(m.scaler) == m.canvas &&
            Unchanged(root, m)) {
            out.insert(out.end(), m.entries.begin(), m.entries.end());
            for (Button* b : m.buttons) b->ApplyLook();
            continue;
        }
        kept = false;
        // Twice where scroll contents or layout groups are placed from sizes their own layout finds.
        // Kept only once a further layout would change nothing: the second found what the first did.
        bool settled = true, servable = true;
        const bool arranged = c->Layout(w, h);
        if (arranged) {
            m.records.clear();
            m.details.clear();
            servable = Record(root, m);
            Stamp(m);
            c->Layout(w, h);
            settled = Unchanged(root, m);
        }
        const size_t first = out.size();
        m.buttons.clear();
        Walk(root, c, false, {}, out, m.buttons);
        m.entries.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        // Arranged, the records already hold what the second layout was made from (unsettled, they
        // go unused): recording again would read the same.
        if (!arranged) {
            m.records.clear();
            m.details.clear();
            servable = Record(root, m);
            Stamp(m);
        }
        m.rootVersion = root.componentsVersion();
        m.scaler = ExactComponent<CanvasScaler>(root);
        m.canvas = canvasWords(m.scaler);
        m.valid = settled && servable;
    }
    return kept;
}

}  // namespace engine::ui
