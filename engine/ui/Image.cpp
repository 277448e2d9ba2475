/*
 * Draws a sprite, or plain white when none is set, over the object's rectangle as quads. Draw
 * settles colour and texture first, then adjusts the rectangle for aspect or fill, and only then
 * maps it through the object's transform to target pixels. The adjustments therefore happen in
 * local units, before scale and rotation.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Draw(UiDrawContext& ctx, const RectTransform& rt) {
    Color c = drawColor();
    if (c.a <= 0) return;
    static const auto white = render::Sprite::FromTexture(render::Texture::White(), 100, "white");
    const render::Sprite& s = sprite ? *sprite : *white;
    render::QuadLayers layers;
    layers.Add(s.texture ? s.texture.get() : render::Texture::White().get(), c);
    Rect r = rt.rect();
    if (preserveAspect && type == ImageType::Simple && s.rect.width > 0 && s.rect.height > 0) {
        // The smaller ratio makes the whole sprite fit: 200x100 in a 300x300 rectangle gives k
        // 1.5, so 300x150 centred with 75 free above and below.
        float k = std::min(r.width / s.rect.width, r.height / s.rect.height);
        float w = s.rect.width * k, h = s.rect.height * k;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    render::SpriteQuadOptions o;
    o.sliced = type == ImageType::Sliced;
    // A filled bar with a nine-sliced sprite grows with its rounded ends instead of being cut.
    if (type == ImageType::Filled && s.hasBorder()) {
        float borders = (fillMethod == render::FillMethod::Horizontal ? s.borderLeft + s.borderRight
                                                                      : s.borderBottom + s.borderTop) *
                        100.0f / s.pixelsPerUnit;
        float t = Clamp01(fillAmount);
        if (t <= 0) return;
        if (fillMethod == render::FillMethod::Horizontal) {
            // Never narrower than both borders, unless the rectangle itself is: with borders of 40
            // and width 200, a fill of 0.1 gives 40 rather than 20, and 0.5 gives 100.
            float w = std::max(std::min(borders, r.width), r.width * t);
            r = {fillOrigin == 0 ? r.x : r.xMax() - w, r.y, w, r.height};
        } else {
            float h = std::max(std::min(borders, r.height), r.height * t);
            r = {r.x, fillOrigin == 0 ? r.y : r.yMax() - h, r.width, h};
        }
        o.sliced = true;
    }
    // One sprite pixel is one canvas unit at 100 pixels per unit.
    o.borderScale = 100.0f / s.pixelsPerUnit;
    // A bordered bar has already been shortened above; filling it here as well would apply the
    // fraction twice.
    o.filled = type == ImageType::Filled && !o.sliced;
    o.fillMethod = fillMethod;
    o.fillOrigin = fillOrigin;
    o.fillAmount = fillAmount;
    render::Affine2 toTarget = ctx.canvasToTarget * rt.localToCanvas();
    render::EmitSpriteQuads(s, layers, r, toTarget, o, [&](const render::DrawQuad& q) { ctx.Draw(q); });
}

}  // namespace engine::ui
