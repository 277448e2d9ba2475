#include "engine/ui/Canvas.h"
#include "engine/ui/ExactComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}

// `arranged` is set when a layout group or a scroll view took part: only they make a layout depend
// on the one before it.
void LayoutTree(GameObject& o, const Rect& parentRect, const render::Affine2& parentToCanvas,
                Vector2 parentPivot, bool& arranged) {
    Rect rect = parentRect;
    render::Affine2 toCanvas = parentToCanvas;
    Vector2 pivot = parentPivot;
    if (auto* rt = ExactComponent<RectTransform>(o)) {
        rt->Layout(parentRect, parentToCanvas, parentPivot);
        rect = rt->canvasRect();
        toCanvas = rt->localToCanvas();
        pivot = {rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y};
        const RectTransform::Parts& parts = rt->parts();
        if (auto* g = parts.layoutGroup; g && g->isActiveAndEnabled()) {
            arranged = true;
            g->Arrange(*rt);
            // Arranging may fit the group's own size to its children: lay it out again.
            rt->Layout(parentRect, parentToCanvas, parentPivot);
            rect = rt->canvasRect();
            toCanvas = rt->localToCanvas();
            pivot = {rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y};
        }
        if (auto* s = parts.scroll; s && s->isActiveAndEnabled()) {
            arranged = true;
            s->BeforeChildLayout();
        }
    }
    for (const auto& child : o.children())
        if (child->activeInHierarchy()) LayoutTree(*child, rect, toCanvas, pivot, arranged);
}
}  // namespace

void Canvas::OnEnable() {
    if (memo_.records.capacity() == 0) {
        // Written through once here: room only reserved is first touched by the first tap of play,
        // which then takes the page faults.
        memo_.records.resize(LayoutMemo::kRoom);
        memo_.entries.resize(LayoutMemo::kRoom);
        memo_.buttons.resize(LayoutMemo::kRoom);
        memo_.records.clear();
        memo_.entries.clear();
        memo_.buttons.clear();
    }
    memo_.valid = false;
    auto& l = Canvases();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Canvas::OnDisable() {
    auto& l = Canvases();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<Canvas*>& Canvas::all() {
    return Canvases();
}

float CanvasScaler::ScaleFactor(int w, int h) const {
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float match = matchWidthOrHeight;
    if (matchByAspect) {
        float aspect = static_cast<float>(w) / h, ref = referenceResolution.x / referenceResolution.y;
        // With a 1080x1920 reference (0.5625), a 1080x2400 screen has aspect 0.45 and fits the
        // width: scale 1, canvas 1080x2400.
        match = aspect < ref ? 0.0f : 1.0f;
    }
    // Blending logarithms makes opposite ratios cancel: width at twice the reference and height at
    // half of it give 1 and -1, so match 0.5 yields scale 1.
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * Clamp01(match));
}

bool Canvas::Layout(int screenWidth, int screenHeight) {
    const CanvasScaler* scaler = ExactComponent<CanvasScaler>(*gameObject());
    scaleFactor_ = scaler ? scaler->ScaleFactor(screenWidth, screenHeight) : 1.0f;
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    size_ = {screenWidth / scaleFactor_, screenHeight / scaleFactor_};
    Rect root{0, 0, size_.x, size_.y};
    // The canvas object itself fills the screen.
    if (auto* rt = ExactComponent<RectTransform>(*gameObject())) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = size_;
    }
    bool arranged = false;
    LayoutTree(*gameObject(), root, render::Affine2::Identity(), {0, 0}, arranged);
    return arranged;
}

}  // namespace engine::ui
