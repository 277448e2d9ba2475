#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

struct LayerSampler {
    const Pixel* pixels = nullptr;
    int stride = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive texel bounds of the source rect
    float sx = 0, sy = 0, sw = 0, sh = 0;
    uint32_t tr = 256, tg = 256, tb = 256, ta = 256;  // premultiplied tint, 0..256
    bool solid = false;
};

inline uint32_t To256(float v) {
    return static_cast<uint32_t>(std::lround(Clamp01(v) * 256.0f));
}

// Bilinear sample at texel-space coordinates (s, t); returns premultiplied RGBA packed in 4 ints.
inline void Sample(const LayerSampler& l, float s, float t, uint32_t out[4]) {
    if (l.solid) {
        out[0] = l.tr * 255 >> 8;
        out[1] = l.tg * 255 >> 8;
        out[2] = l.tb * 255 >> 8;
        out[3] = l.ta * 255 >> 8;
        return;
    }
    s -= 0.5f;
    t -= 0.5f;
    float fs = std::floor(s), ft = std::floor(t);
    int ix = static_cast<int>(fs), iy = static_cast<int>(ft);
    uint32_t wx = static_cast<uint32_t>((s - fs) * 256.0f), wy = static_cast<uint32_t>((t - ft) * 256.0f);
    int xa = std::clamp(ix, l.x0, l.x1), xb = std::clamp(ix + 1, l.x0, l.x1);
    int ya = std::clamp(iy, l.y0, l.y1), yb = std::clamp(iy + 1, l.y0, l.y1);
    const Pixel& p00 = l.pixels[ya * l.stride + xa];
    const Pixel& p10 = l.pixels[ya * l.stride + xb];
    const Pixel& p01 = l.pixels[yb * l.stride + xa];
    const Pixel& p11 = l.pixels[yb * l.stride + xb];
    if ((p00.a | p10.a | p01.a | p11.a) == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    uint32_t w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy, w11 = wx * wy;
    uint32_t r = (p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11 + 32768) >> 16;
    uint32_t g = (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11 + 32768) >> 16;
    uint32_t b = (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11 + 32768) >> 16;
    uint32_t a = (p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11 + 32768) >> 16;
    out[0] = (r * l.tr + 128) >> 8;
    out[1] = (g * l.tg + 128) >> 8;
    out[2] = (b * l.tb + 128) >> 8;
    out[3] = (a * l.ta + 128) >> 8;
}

// Premultiplied "over": c = src + dst * (1 - src.a).
inline void Over(uint32_t dst[4], const uint32_t src[4]) {
    uint32_t inv = 255 - src[3];
    for (int i = 0; i < 4; ++i) dst[i] = src[i] + (dst[i] * inv + 127) / 255;
}

// The x range [lo, hi) of pixel centres x + 0.5 on one row for which c0 + k * x lies in [0, 1].
inline void Interval(float c0, float k, float& lo, float& hi) {
    constexpr float kEps = 1e-6f;
    if (std::fabs(k) < kEps) {
        if (c0 < 0 || c0 > 1) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    float a = (0 - c0) / k, b = (1 - c0) / k;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(int width, int height) {
    Resize(width, height);
}

void SoftwareRenderDevice::Resize(int width, int height) {
    target_.Resize(width, height);
    SetClipRect(nullptr);
}

void SoftwareRenderDevice::BeginFrame(Color clear) {
    uint32_t a = To256(clear.a);
    auto ch = [&](float v) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (To256(v) * a * 255) >> 16));
    };
    target_.Fill(
        {ch(clear.r), ch(clear.g), ch(clear.b), static_cast<uint8_t>(std::min<uint32_t>(255, a * 255 >> 8))});
    SetClipRect(nullptr);
}

void SoftwareRenderDevice::SetClipRect(const Rect* clip) {
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = target_.width();
    clipY1_ = target_.height();
    if (clip) {
        clipX0_ = std::clamp(static_cast<int>(std::lround(clip->x)), 0, target_.width());
        clipY0_ = std::clamp(static_cast<int>(std::lround(clip->y)), 0, target_.height());
        clipX1_ = std::clamp(static_cast<int>(std::lround(clip->xMax())), clipX0_, target_.width());
        clipY1_ = std::clamp(static_cast<int>(std::lround(clip->yMax())), clipY0_, target_.height());
    }
}

bool SoftwareRenderDevice::MaskCovers(const DrawQuad& quad, const Affine2* inverses, float px,
                                      float py) const {
    bool any = false;
    for (int m = 0; m < quad.maskCount && !any; ++m) {
        const MaskShape& mask = quad.masks[m];
        if (!mask.texture) continue;
        Vector2 uv = inverses[m].Apply({px, py});
        if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) continue;
        const Image& img = mask.texture->image();
        int tx = std::clamp(static_cast<int>(mask.src.x + uv.x * mask.src.width), 0, img.width() - 1);
        int ty = std::clamp(static_cast<int>(mask.src.y + uv.y * mask.src.height), 0, img.height() - 1);
        any = img.at(tx, ty).a > mask.alphaCutoff * 255.0f;
    }
    return quad.maskMode == MaskMode::VisibleInside ? any : !any;
}

void SoftwareRenderDevice::Draw(const DrawQuad& quad) {
    if (quad.layerCount == 0 || target_.empty()) return;
    // Corners snapped to 1/256 pixel, so quads cut from one sprite (nine slices) share edges exactly.
    auto snap = [](Vector2 p) {
        return Vector2{std::round(p.x * 256.0f) / 256.0f, std::round(p.y * 256.0f) / 256.0f};
    };
    Vector2 p0 = snap(quad.transform.Apply({0, 0})), p1 = snap(quad.transform.Apply({1, 0})),
            p2 = snap(quad.transform.Apply({0, 1}));
    const Affine2 m{p1.x - p0.x, p1.y - p0.y, p2.x - p0.x, p2.y - p0.y, p0.x, p0.y};
    if (std::fabs(m.Determinant()) < 1e-9f) return;
    // Axis-aligned quads take whole pixels whose centres lie in [x0, x1) x [y0, y1), decided in
    // target space, so neighbours never overlap nor leave a gap.
    const bool axisAligned = m.b == 0 && m.c == 0;

    // Bounding box of the quad on the target, clipped.
    Vector2 corners[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    int x0 = std::max(clipX0_, static_cast<int>(std::floor(minX)));
    int x1 = std::min(clipX1_, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(clipY0_, static_cast<int>(std::floor(minY)));
    int y1 = std::min(clipY1_, static_cast<int>(std::ceil(maxY)));
    if (axisAligned) {
        x0 = std::max(clipX0_, static_cast<int>(std::ceil(minX - 0.5f)));
        x1 = std::min(clipX1_, static_cast<int>(std::ceil(maxX - 0.5f)));
        y0 = std::max(clipY0_, static_cast<int>(std::ceil(minY - 0.5f)));
        y1 = std::min(clipY1_, static_cast<int>(std::ceil(maxY - 0.5f)));
    }
    if (x0 >= x1 || y0 >= y1) return;

    LayerSampler samplers[DrawQuad::kMaxLayers];
    int count = 0;
    for (int i = 0; i < quad.layerCount; ++i) {
        const TextureLayer& layer = quad.layers[i];
        if (layer.tint.a <= 0) continue;
        LayerSampler& s = samplers[count++];
        uint32_t a = To256(layer.tint.a);
        s.ta = a;
        s.tr = (To256(layer.tint.r) * a + 128) >> 8;
        s.tg = (To256(layer.tint.g) * a + 128) >> 8;
        s.tb = (To256(layer.tint.b) * a + 128) >> 8;
        const Texture* tex = layer.texture;
        if (!tex || tex->image().empty() ||
            (tex->width() == 1 && tex->height() == 1 && tex->image().at(0, 0).a == 255 &&
             tex->image().at(0, 0).r == 255 && tex->image().at(0, 0).g == 255 &&
             tex->image().at(0, 0).b == 255)) {
            s.solid = true;
            continue;
        }
        const Image& img = tex->image();
        s.pixels = img.data();
        s.stride = img.width();
        s.sx = layer.src.x;
        s.sy = layer.src.y;
        s.sw = layer.src.width;
        s.sh = layer.src.height;
        // Flipped sources have negative extents.
        float lx = std::min(layer.src.x, layer.src.xMax()), hx = std::max(layer.src.x, layer.src.xMax());
        float ly = std::min(layer.src.y, layer.src.yMax()), hy = std::max(layer.src.y, layer.src.yMax());
        s.x0 = std::clamp(static_cast<int>(std::floor(lx)), 0, img.width() - 1);
        s.y0 = std::clamp(static_cast<int>(std::floor(ly)), 0, img.height() - 1);
        s.x1 = std::clamp(static_cast<int>(std::ceil(hx)) - 1, s.x0, img.width() - 1);
        s.y1 = std::clamp(static_cast<int>(std::ceil(hy)) - 1, s.y0, img.height() - 1);
    }
    if (count == 0) return;

    const Affine2 inv = m.Inverse();
    const bool masked = quad.maskMode != MaskMode::None;
    Affine2 maskInverses[kMaxMasks];
    if (masked) {
        if (quad.maskCount > kMaxMasks) return;
        for (int i = 0; i < quad.maskCount; ++i) maskInverses[i] = quad.masks[i].transform.Inverse();
    }
    for (int y = y0; y < y1; ++y) {
        float py = y + 0.5f;
        // uv at pixel centre x + 0.5 is (u0 + inv.a * x, v0 + inv.b * x).
        float u0 = inv.a * 0.5f + inv.c * py + inv.tx;
        float v0 = inv.b * 0.5f + inv.d * py + inv.ty;
        int xs = x0, xe = x1;
        if (!axisAligned) {
            float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
            Interval(u0, inv.a, lo, hi);
            Interval(v0, inv.b, lo, hi);
            if (lo > hi) continue;
            // Half-open [0, 1): quads that share an edge rarely both cover a pixel.
            xs = std::max(x0, static_cast<int>(std::ceil(lo - 1e-4f)));
            xe = std::min(x1, static_cast<int>(std::ceil(hi + 1e-4f)));
        }
        Pixel* row = target_.data() + static_cast<size_t>(y) * target_.width();
        for (int x = xs; x < xe; ++x) {
            float u = u0 + inv.a * x, v = v0 + inv.b * x;
            if (axisAligned) {
                u = std::clamp(u, 0.0f, 1.0f);
                v = std::clamp(v, 0.0f, 1.0f);
            } else if (u < 0 || u >= 1 || v < 0 || v >= 1) {
                continue;
            }
            uint32_t c[4] = {0, 0, 0, 0};
            for (int i = 0; i < count; ++i) {
                const LayerSampler& s = samplers[i];
                uint32_t t[4];
                Sample(s, s.sx + u * s.sw, s.sy + v * s.sh, t);
                if (t[3] == 0 && t[0] == 0 && t[1] == 0 && t[2] == 0) continue;
                if (i == 0) {
                    c[0] = t[0], c[1] = t[1], c[2] = t[2], c[3] = t[3];
                } else {
                    uint32_t inv255 = 255 - t[3];
                    for (int k = 0; k < 4; ++k) c[k] = t[k] + (c[k] * inv255 + 127) / 255;
                }
            }
            if (c[3] == 0 && (c[0] | c[1] | c[2]) == 0) continue;
            if (masked && !MaskCovers(quad, maskInverses, x + 0.5f, py)) continue;
            Pixel& d = row[x];
            uint32_t dst[4] = {d.r, d.g, d.b, d.a};
            Over(dst, c);
            d = {static_cast<uint8_t>(std::min(255u, dst[0])), static_cast<uint8_t>(std::min(255u, dst[1])),
                 static_cast<uint8_t>(std::min(255u, dst[2])), static_cast<uint8_t>(std::min(255u, dst[3]))};
        }
    }
}

bool SoftwareRenderDevice::ReadPixels(Image& out) {
    out = target_;
    return true;
}

}  // namespace engine::render
