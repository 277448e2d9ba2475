#pragma once
// Cuts a sprite drawn over a local rectangle into the quads the back ends draw: simple, nine-sliced
// (corners keep their size, edges and centre stretch) and filled (a part of the sprite shown).

#include <algorithm>
#include <array>

#include "engine/render/RenderDevice.h"

namespace engine::render {

// Up to three textures that share the sprite's layout (the sprite's own, or a material's).
struct QuadLayers {
    std::array<const Texture*, DrawQuad::kMaxLayers> textures{};
    std::array<Color, DrawQuad::kMaxLayers> tints{};
    int count = 0;
    void Add(const Texture* t, Color c) {
        if (count < DrawQuad::kMaxLayers) textures[count] = t, tints[count] = c, ++count;
    }
};

enum class FillMethod { Horizontal, Vertical };

struct SpriteQuadOptions {
    bool sliced = false;
    float borderScale = 1;  // local units per sprite border pixel
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left / bottom, 1: right / top
    float fillAmount = 1;
    bool flipX = false, flipY = false;
};

namespace sprite_quads_detail {
// Source rect of `sprite.rect`'s part [u0,u1]x[v0,v1] (v from the top) in a texture of another size.
inline Rect SourceIn(const Sprite& sprite, const Texture* tex, float u0, float v0, float u1, float v1) {
    float sx = 1, sy = 1;
    if (sprite.texture && tex && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        sx = static_cast<float>(tex->width()) / sprite.texture->width();
        sy = static_cast<float>(tex->height()) / sprite.texture->height();
    }
    const Rect& r = sprite.rect;
    if (tex == Texture::White().get()) return {0, 0, 1, 1};
    return {(r.x + r.width * u0) * sx, (r.y + r.height * v0) * sy, r.width * (u1 - u0) * sx,
            r.height * (v1 - v0) * sy};
}
}  // namespace sprite_quads_detail

// local: the rectangle in local units (y up); localToTarget maps local units to target pixels.
// out(const DrawQuad&) receives each quad.
template <class Out>
void EmitSpriteQuads(const Sprite& sprite, const QuadLayers& layers, Rect local, const Affine2& localToTarget,
                     const SpriteQuadOptions& o, Out&& out) {
    if (layers.count == 0 || local.width == 0 || local.height == 0) return;
    auto emit = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // (x, y) local with y up; v runs down the texture.
        if (x1 <= x0 || y1 <= y0) return;
        if (o.flipX) u0 = 1 - u0, u1 = 1 - u1, std::swap(x0, x1);
        if (o.flipY) v0 = 1 - v0, v1 = 1 - v1, std::swap(y0, y1);
        DrawQuad q;
        // unit (0,0) -> local (x0, y1) top-left; unit (1,1) -> (x1, y0).
        Affine2 unitToLocal{x1 - x0, 0, 0, y0 - y1, x0, y1};
        q.transform = localToTarget * unitToLocal;
        for (int i = 0; i < layers.count; ++i) {
            float a0 = std::min(u0, u1), a1 = std::max(u0, u1), b0 = std::min(v0, v1), b1 = std::max(v0, v1);
            Rect src = sprite_quads_detail::SourceIn(sprite, layers.textures[i], a0, b0, a1, b1);
            // Flips run the source backwards: negative extents.
            if (u0 > u1) src.x += src.width, src.width = -src.width;
            if (v0 > v1) src.y += src.height, src.height = -src.height;
            q.AddLayer(layers.textures[i], src, layers.tints[i]);
        }
        out(q);
    };

    float X0 = local.x, Y0 = local.y, X1 = local.xMax(), Y1 = local.yMax();
    if (o.filled) {
        float t = Clamp01(o.fillAmount);
        if (t <= 0) return;
        if (o.fillMethod == FillMethod::Horizontal) {
            float w = local.width * t;
            if (o.fillOrigin == 0)
                emit(X0, Y0, X0 + w, Y1, 0, 0, t, 1);
            else
                emit(X1 - w, Y0, X1, Y1, 1 - t, 0, 1, 1);
        } else {
            float h = local.height * t;
            if (o.fillOrigin == 0)
                emit(X0, Y0, X1, Y0 + h, 0, 1 - t, 1, 1);
            else
                emit(X0, Y1 - h, X1, Y1, 0, 0, 1, t);
        }
        return;
    }
    if (!o.sliced || !sprite.hasBorder() || sprite.rect.width <= 0 || sprite.rect.height <= 0) {
        emit(X0, Y0, X1, Y1, 0, 0, 1, 1);
        return;
    }
    // Border sizes in local units, shrunk evenly when the rectangle is smaller than both borders.
    float l = sprite.borderLeft * o.borderScale, r = sprite.borderRight * o.borderScale;
    float b = sprite.borderBottom * o.borderScale, t = sprite.borderTop * o.borderScale;
    if (l + r > local.width) {
        float k = local.width / (l + r);
        l *= k, r *= k;
    }
    if (b + t > local.height) {
        float k = local.height / (b + t);
        b *= k, t *= k;
    }
    float xs[4] = {X0, X0 + l, X1 - r, X1};
    float ys[4] = {Y0, Y0 + b, Y1 - t, Y1};
    float us[4] = {0, sprite.borderLeft / sprite.rect.width, 1 - sprite.borderRight / sprite.rect.width, 1};
    // v from the top of the texture: local y0 (bottom) is v = 1.
    float vs[4] = {1, 1 - sprite.borderBottom / sprite.rect.height, sprite.borderTop / sprite.rect.height, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            emit(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]);
}

}  // namespace engine::render
