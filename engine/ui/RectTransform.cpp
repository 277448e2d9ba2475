#include "engine/ui/RectTransform.h"

#include <bit>
#include <cmath>
#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
// Bit for bit, a zero's sign included.
bool Same(Vector2 x, Vector2 y) {
    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
}
bool Same(const render::Affine2& x, const render::Affine2& y) {
    return Same(Vector2{x.a, x.b}, Vector2{y.a, y.b}) && Same(Vector2{x.c, x.d}, Vector2{y.c, y.d}) &&
           Same(Vector2{x.tx, x.ty}, Vector2{y.tx, y.ty});
}
}  // namespace

void RectTransform::Layout(const Rect& parent, const render::Affine2& parentToCanvas, Vector2 parentPivot) {
    Vector2 aMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vector2 aMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const Vector2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    // The pivot sits between the anchors as it sits in the rectangle, moved by anchoredPosition.
    const Vector2 pivotPosition{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                                aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    const bool moved = !Same(size, size_) || !Same(pivotPosition, pivotPosition_);
    size_ = size;
    pivotPosition_ = pivotPosition;
    // Unscaled canvas offsets are laid out in the parent's frame; then the object's own scale and
    // rotation turn it about its pivot.
    Vector3 s{1, 1, 1};
    float degrees = 0;
    if (gameObject()) {
        s = transform()->localScale();
        // Most interface objects are not turned: their angle (a zero, signed as the full reading
        // would give it) is known without the trigonometry.
        const Quaternion q = transform()->localRotation();
        degrees = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 ? std::copysign(0.0f, q.x * q.y + q.z)
                                                               : transform()->localEulerAngles().z;
    }
    Vector2 offset = pivotPosition_ - parentPivot;
    // Unturned, the turn is the one the sine and cosine of a signed zero give, without them.
    const float r = degrees * kDeg2Rad;
    const render::Affine2 turn =
        degrees == 0 ? render::Affine2{1, r, -r, 1, 0, 0} : render::Affine2::Rotate(degrees);
    render::Affine2 local =
        render::Affine2::Translate(offset.x, offset.y) * turn * render::Affine2::Scale(s.x, s.y);
    const render::Affine2 toCanvas = parentToCanvas * local;
    // A layout that finds what the rectangle holds keeps its stamp, so that what was checked
    // against the stamp still holds without reading the results again.
    if (!moved && Same(toCanvas, localToCanvas_)) return;
    localToCanvas_ = toCanvas;
    layoutStamp_ = ++s_layoutStamps;
}

const RectTransform::Parts& RectTransform::parts() {
    if (!partsKnown_ || partsVersion_ != gameObject()->componentsVersion()) FindParts();
    return parts_;
}

void RectTransform::FindParts() {
    parts_ = {};
    for (const auto& c : gameObject()->components()) {
        Component* p = c.get();
        if (!parts_.layoutGroup) parts_.layoutGroup = dynamic_cast<LayoutGroup*>(p);
        if (!parts_.scroll) parts_.scroll = dynamic_cast<ScrollRect*>(p);
        if (!parts_.button) parts_.button = dynamic_cast<Button*>(p);
        if (auto* g = dynamic_cast<Graphic*>(p)) {
            if (parts_.graphicCount < Parts::kGraphics)
                parts_.graphics[parts_.graphicCount++] = g;
            else
                parts_.moreGraphics = true;
        }
    }
    partsVersion_ = gameObject()->componentsVersion();
    partsKnown_ = true;
}

bool RectTransform::Contains(Vector2 p) const {
    if (localToCanvas_.Determinant() == 0) return false;
    Vector2 l = localToCanvas_.Inverse().Apply(p);
    Rect r = rect();
    return l.x >= r.x && l.x <= r.xMax() && l.y >= r.y && l.y <= r.yMax();
}

RectTransform::LayoutState RectTransform::layoutState() const {
    const Transform* t = transform();
    const Vector3 s = t->localScale();
    const Quaternion q = t->localRotation();
    const render::Affine2& m = localToCanvas_;
    const Vector2 pairs[] = {anchorMin,   anchorMax,  pivot, anchoredPosition, sizeDelta,  {s.x, s.y},
                             {q.x, q.y},  {q.z, q.w}, size_, pivotPosition_,   {m.a, m.b}, {m.c, m.d},
                             {m.tx, m.ty}};
    static_assert(std::size(pairs) * 2 == kLayoutWords);
    LayoutState out;
    size_t i = 0;
    for (const Vector2& v : pairs) {
        out[i++] = std::bit_cast<uint32_t>(v.x);
        out[i++] = std::bit_cast<uint32_t>(v.y);
    }
    return out;
}

void RectTransform::SetSizeWithCurrentAnchors(bool vertical, float size) {
    // Parent size is only known after a layout: the anchored span is kept from the last one.
    if (vertical)
        sizeDelta.y = size - (size_.y - sizeDelta.y);
    else
        sizeDelta.x = size - (size_.x - sizeDelta.x);
}

}  // namespace engine::ui
