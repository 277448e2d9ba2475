/*
 * Turns signed distance shapes and small formulas into antialiased sprites, and keeps them under
 * string keys so that a repeated request returns the same object. A builder looks its key up, lays
 * a pixel grid over the shape's bounds, and hands MakeSprite a closure that paints the image
 * later. The closures work on copies of the shape, grid and colours, because they run long after
 * the builder's arguments are gone. They sample distances row by row, turn them into edge coverage
 * and stack premultiplied layers from back to front. A key alone decides a hit, so whatever
 * changes the picture has to be part of the key.
 */
#include "engine/render/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

namespace engine::render {

namespace {

// A grid of sample points covering a shape's bounds plus padding; row 0 is the top.
struct Grid {
    // Size in pixels; MakeGrid keeps both at 1 or more.
    int w = 0, h = 0;
    // Pixels per unit, then the left and top edges of the grid in shape units. They are the outer
    // edges of the corner pixel, not its centre.
    float ppu = 1, x0 = 0, yTop = 0;
    // The half steps to a pixel's centre, and y falls as j grows. With ppu 10 and x0 -0.5, column
    // 0 is sampled at x = -0.45.
    Vector2 Point(int i, int j) const { return {x0 + (i + 0.5f) / ppu, yTop - (j + 0.5f) / ppu}; }
};

// Sizes are rounded up to whole pixels, so the grid can be slightly wider than asked. Bounds 1
// wide with pad 0.125 at ppu 10 need 12.5 pixels and get 13, which is 1.3 units.
Grid MakeGrid(const Rect& bounds, float ppu, float pad) {
    Grid g;
    g.ppu = ppu;
    g.w = std::max(1, static_cast<int>(std::ceil((bounds.width + 2 * pad) * ppu)));
    g.h = std::max(1, static_cast<int>(std::ceil((bounds.height + 2 * pad) * ppu)));
    // Centre the shape in the whole-pixel grid.
    float cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
    // Uses the rounded size rather than the requested one, so the spare fraction of a pixel is
    // split evenly between both sides.
    g.x0 = cx - g.w / ppu / 2;
    g.yTop = cy + g.h / ppu / 2;
    return g;
}

// The distances at every pixel centre, a scanline per call.
std::vector<float> Evaluate(const Sdf& sdf, const Grid& g) {
    // Row-major: pixel (i, j) is at j * w + i. The cast comes first so that the product is
    // computed in size_t and not in int.
    std::vector<float> d(static_cast<size_t>(g.w) * g.h);
    for (int j = 0; j < g.h; ++j)
        sdf.Row(g.x0, g.Point(0, j).y, g.ppu, g.w, d.data() + static_cast<size_t>(j) * g.w);
    return d;
}

// One row of distances at the pixel centres of row j, moved up by `up`.
void EvaluateRow(const Sdf& sdf, const Grid& g, int j, float up, float* out) {
    // Sampling higher makes the shape appear lower: a positive `up` shifts the drawn shape down by
    // that amount, and a negative one shifts it up.
    sdf.Row(g.x0, g.Point(0, j).y + up, g.ppu, g.w, out);
}

// Coverage of a pixel whose centre is dpx pixels from the edge (negative inside).
inline float Coverage(float dpx) {
    // A linear ramp one pixel wide: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Distances must
    // already be in pixels, so callers multiply by ppu unless the grid has one pixel per unit.
    return Clamp01(0.5f - dpx);
}

// Coverage scales the alpha, and the scaled alpha then scales the colour, so no channel ends up
// above alpha. White at coverage 0.5 gives 128 in all four. Channels above 1, which some shading
// formulas may produce, are clamped first.
inline Pixel Premultiply(Color c, float coverage) {
    float a = Clamp01(c.a * coverage);
    auto ch = [a](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * a * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), static_cast<uint8_t>(std::lround(a * 255.0f))};
}

// Composites premultiplied src over dst.
inline Pixel OverPixel(Pixel dst, Pixel src) {
    // Adding 127 before dividing rounds to the nearest value. White at alpha 128 over opaque white
    // gives 128 + (255 * 127 + 127) / 255 = 255, so stacking layers does not darken a solid area.
    int inv = 255 - src.a;
    auto mix = [inv](int s, int d) { return static_cast<uint8_t>(std::min(255, s + (d * inv + 127) / 255)); };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), mix(src.a, dst.a)};
}

// The texture is rasterised by `make` the first time its pixels are read.
std::shared_ptr<Sprite> MakeSprite(const Grid& g, const std::string& name, std::function<Image()> make) {
    // Only the size is fixed here; `make` must return an image of exactly g.w by g.h. The pivot
    // set below is a fraction of the grid measured from its left and bottom edges, so a shape
    // centred on the origin gets 0.5, 0.5.
    auto tex = std::make_shared<Texture>(g.w, g.h, std::move(make), name);
    auto s = Sprite::FromTexture(std::move(tex), g.ppu, name);
    // The pivot is the shape's origin.
    s->pivot = {(0 - g.x0) * g.ppu / g.w, (0 - (g.yTop - g.h / g.ppu)) * g.ppu / g.h};
    return s;
}

Color Gray(float v, float a = 1) {
    return {v, v, v, a};
}

// The inset in `fill` over the silhouette in `rim` (see SpriteFactory::Baked).
Image BakeImage(const Sdf& sdf, const Grid& g, Color rim, Color fill, float rimWidth, float lift,
                float shade) {
    const float ppu = g.ppu;
    // The floor on the height keeps the division below defined for a shape with flat bounds.
    float top = sdf.bounds.yMax(), height = std::max(sdf.bounds.height, 1e-4f);
    Image img(g.w, g.h);
    // One row of distances at a time is enough here, and the same buffers serve all rows.
    ScratchRow d(g.w), lifted(g.w);
    for (int j = 0; j < g.h; ++j) {
        EvaluateRow(sdf, g, j, 0, d.data());
        // The second evaluation is skipped without a lift. The choice between `lifted` and `d`
        // below has to test the same condition, as `lifted` is not filled otherwise.
        if (lift != 0) EvaluateRow(sdf, g, j, -lift, lifted.data());
        const float y = g.Point(0, j).y;
        // 0 at the top of the shape and 1 at its bottom. The clamp covers the padding rows, which
        // lie outside the bounds. A shade of 0.12 leaves 88% of the fill colour at the bottom.
        const float down = Clamp01((top - y) / height);
        const Color f{fill.r * (1 - shade * down), fill.g * (1 - shade * down), fill.b * (1 - shade * down),
                      fill.a};
        for (int i = 0; i < g.w; ++i) {
            Pixel out = Premultiply(rim, Coverage(d[i] * ppu));
            // Adding rimWidth moves the zero line inwards: the fill's edge falls where the
            // distance is -rimWidth, and the rim colour shows outside it.
            float din = (lift != 0 ? lifted[i] : d[i]) + rimWidth;
            // Taking the larger distance intersects the lifted fill with one inset by 35% of the
            // rim, so the fill cannot come nearer to the edge than that.
            din = std::max(din, d[i] + rimWidth * 0.35f);  // keep a thin rim on the lifted side too
            img.at(i, j) = OverPixel(out, Premultiply(f, Coverage(din * ppu)));
        }
    }
    return img;
}

}  // namespace

// Resolutions under 8 pixels per unit are raised to 8.
SpriteFactory::SpriteFactory(float pixelsPerUnit) : ppu_(std::max(8.0f, pixelsPerUnit)) {}

// One factory per requested resolution, made on first use. The lock covers finding and creating
// it. The map is reached through a pointer that is not deleted, so the returned reference stays
// good until the process ends.
SpriteFactory& SpriteFactory::Shared(float pixelsPerUnit) {
    static std::mutex lock;
    static std::map<float, std::unique_ptr<SpriteFactory>>* factories =
        new std::map<float, std::unique_ptr<SpriteFactory>>;  // lives as long as any sprite may
    std::lock_guard guard(lock);
    std::unique_ptr<SpriteFactory>& f = (*factories)[pixelsPerUnit];
    if (!f) f = std::make_unique<SpriteFactory>(pixelsPerUnit);
    return *f;
}

// The first call for a key settles the shape and style; later calls with the same key get that
// result and their other arguments are ignored.
const ShapeSprites& SpriteFactory::Shape(const std::string& key, const Sdf& sdf, const ShapeStyle& style) {
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;

    const float ppu = ppu_;
    // The outline and the soft layer reach outside the shape's edge, so the wider of them sets the
    // margin, with two pixels more for antialiasing. At ppu 100, an outline of 0.05 and a softness
    // of 0.1 give 0.12 units, or 12 pixels a side.
    float pad = std::max(style.outlineWidth, style.softness) + 2.0f / ppu;
    Grid g = MakeGrid(sdf.bounds, ppu, pad);
    // The five layers come out of one pass, made when the first of them is read.
    struct Layers {
        // Any of the five textures may be read first. The flag makes the first reader bake for all
        // of them, while a reader on another thread waits for it to finish.
        std::once_flag once;
        Image sil, inset, outline, soft, gold;
    };
    // Shared by the five closures and freed with the last of them. A once_flag cannot be copied,
    // so it has to sit behind a pointer for the closures to be copyable.
    auto layers = std::make_shared<Layers>();
    auto bake = [layers, sdf, g, style, ppu] {
        std::vector<float> d = Evaluate(sdf, g);
        Image sil(g.w, g.h), inset(g.w, g.h), outline(g.w, g.h), soft(g.w, g.h);
        float top = sdf.bounds.yMax(), height = std::max(sdf.bounds.height, 1e-4f);
        for (int j = 0; j < g.h; ++j) {
            for (int i = 0; i < g.w; ++i) {
                // du is in shape units, like the style's widths; dpx is the same distance in
                // pixels, as Coverage expects.
                float du = d[static_cast<size_t>(j) * g.w + i];
                float dpx = du * ppu;
                Vector2 p = g.Point(i, j);
                sil.at(i, j) = Premultiply(Color::white(), Coverage(dpx));
                float down = Clamp01((top - p.y) / height);
                // Adding insetWidth pulls the edge inwards. The grey falls from 1 at the top to 1
                // - shade at the bottom, ready to be multiplied by a tint.
                inset.at(i, j) =
                    Premultiply(Gray(1.0f - style.shade * down), Coverage(dpx + style.insetWidth * ppu));
                // The distance to a band running from the shape's edge outwards to outlineWidth.
                // For a width of 0.1, du = 0 and du = 0.1 both give 0, and du = 0.05 gives -0.05,
                // the middle of the band.
                float band = std::fabs(du - style.outlineWidth * 0.5f) - style.outlineWidth * 0.5f;
                outline.at(i, j) = Premultiply(Color::white(), Coverage(band * ppu));
                // Falls from 1 at the edge to 0 at `softness` outside it, then is smoothed by t *
                // t * (3 - 2t), which flattens both ends. Halfway out it gives 0.5. The floor
                // avoids dividing by a softness of 0.
                float t = Clamp01(1.0f - du / std::max(style.softness, 1e-4f));
                soft.at(i, j) = Premultiply(Color::white(), du <= 0 ? 1.0f : t * t * (3 - 2 * t));
            }
        }
        // Gold pieces are baked: a deep rim, a bright face with a diagonal shine.
        Image gold(g.w, g.h);
        // Built from the finished silhouette and inset, so this pass must come before they are
        // moved into `layers`.
        const Color rimGold = Color::FromBytes(184, 118, 16), faceGold = Color::FromBytes(255, 206, 64);
        for (int j = 0; j < g.h; ++j) {
            for (int i = 0; i < g.w; ++i) {
                Pixel o = sil.at(i, j), n = inset.at(i, j);
                Vector2 p = g.Point(i, j);
                // Constant along lines where x + y is constant, which makes diagonal stripes. They
                // repeat each time x + y grows by about 0.7 units (2 * pi / 9).
                float shine = 0.5f + 0.5f * std::sin((p.x + p.y) * 9.0f);
                Color face{faceGold.r, faceGold.g + 0.06f * shine, faceGold.b + 0.35f * shine * shine, 1};
                Pixel px = Premultiply(rimGold, o.a / 255.0f);
                // Dividing by alpha undoes the premultiplication and recovers the inset's grey, so
                // the gold darkens downwards like the inset does. Pixels with no alpha take 1 to
                // avoid dividing by zero.
                float shade = n.a > 0 ? static_cast<float>(n.r) / n.a : 1.0f;
                px = OverPixel(
                    px, Premultiply({face.r * shade, face.g * shade, face.b * shade, 1}, n.a / 255.0f));
                gold.at(i, j) = px;
            }
        }
        layers->sil = std::move(sil);
        layers->inset = std::move(inset);
        layers->outline = std::move(outline);
        layers->soft = std::move(soft);
        layers->gold = std::move(gold);
    };
    // Makes the closure for one layer, chosen by member pointer. The image is moved out rather
    // than copied, so each closure can deliver its picture once.
    auto layer = [layers, bake](Image Layers::*which) {
        return [layers, bake, which] {
            std::call_once(layers->once, bake);
            return std::move((*layers).*which);
        };
    };
    // All five use the same grid, so they have the same size and pivot and line up when drawn on
    // top of each other.
    ShapeSprites sprites{MakeSprite(g, key + ".silhouette", layer(&Layers::sil)),
                         MakeSprite(g, key + ".inset", layer(&Layers::inset)),
                         MakeSprite(g, key + ".outline", layer(&Layers::outline)),
                         MakeSprite(g, key + ".soft", layer(&Layers::soft)),
                         MakeSprite(g, key + ".gold", layer(&Layers::gold))};
    return shapes_.emplace(key, std::move(sprites)).first->second;
}

const ShapeSprites& SpriteFactory::Outline(const std::string& key, const std::vector<Vector2>& outer,
                                           const std::vector<std::vector<Vector2>>& holes,
                                           const ShapeStyle& style) {
    // Looked up here as well as in Shape, so a hit does not build the polygon.
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;
    return Shape(key, Sdf::Polygon(outer, holes), style);
}

const ShapeSprites& SpriteFactory::OutlineWithHoles(const std::string& key, const std::vector<Vector2>& outer,
                                                    const std::vector<Vector2>& holeCentres, float holeRadius,
                                                    const ShapeStyle& style) {
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;
    Sdf shape = Sdf::Polygon(outer);
    // With no centres or a radius of 0 or less, the outline stays unpierced. Otherwise the circles
    // are joined first, starting from the first one, and cut out in a single subtraction.
    if (!holeCentres.empty() && holeRadius > 0) {
        Sdf holes = Sdf::Circle(holeCentres[0], holeRadius);
        for (size_t i = 1; i < holeCentres.size(); ++i)
            holes = Sdf::Union(holes, Sdf::Circle(holeCentres[i], holeRadius));
        shape = Sdf::Subtract(shape, holes);
    }
    return Shape(key, shape, style);
}

std::shared_ptr<Sprite> SpriteFactory::Baked(const std::string& key, const Sdf& sdf, Color rim, Color fill,
                                             float rimWidth, float lift, float shade) {
    return BakedAt(key, sdf, ppu_, rim, fill, rimWidth, lift, shade);
}

// The resolution and colours are not added to the key here; a caller that varies them has to put
// them in it, as Panel and Button do with their colours.
std::shared_ptr<Sprite> SpriteFactory::BakedAt(const std::string& key, const Sdf& sdf, float ppu, Color rim,
                                               Color fill, float rimWidth, float lift, float shade) {
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    Grid g = MakeGrid(sdf.bounds, ppu, 2.0f / ppu);
    auto s = MakeSprite(g, key, [=] { return BakeImage(sdf, g, rim, fill, rimWidth, lift, shade); });
    return baked_.emplace(key, s).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::ScrewHead() {
    auto it = baked_.find("screw.head");
    if (it != baked_.end()) return it->second;
    const float r = 0.5f;
    Sdf disc = Sdf::Circle({0, 0}, r);
    // ScrewSlot repeats these proportions as plain numbers (0.625, 0.13, 0.05 and 35 degrees).
    // Change both together, or the two slots will not match.
    Sdf slot = Sdf::RoundedBox({0, 0}, {r * 1.25f, r * 0.26f}, r * 0.1f, 35.0f);
    Grid g = MakeGrid(disc.bounds, ppu_, 2.0f / ppu_);
    auto sprite = MakeSprite(g, "screw.head", [=] {
        // Taken from the copied grid, not from ppu_, so that the closure does not capture a
        // pointer to the factory.
        const float ppu = g.ppu;
        Image img(g.w, g.h);
        ScratchRow dDisc(g.w), dSlot(g.w), dSlotLow(g.w);
        for (int j = 0; j < g.h; ++j) {
            EvaluateRow(disc, g, j, 0, dDisc.data());
            EvaluateRow(slot, g, j, 0, dSlot.data());
            // Sampled 0.025 units higher, so this copy of the slot is drawn that much lower.
            EvaluateRow(slot, g, j, r * 0.05f, dSlotLow.data());
            for (int i = 0; i < g.w; ++i) {
                Vector2 p = g.Point(i, j);
                float d = dDisc[i];
                // Brushed metal lit from the top-left: a rim, then a domed face.
                float lightDir = Clamp01(0.5f + 0.5f * Vector2::Dot(p / r, Vector2(-0.6f, 0.8f)));
                Pixel px = Premultiply(Color{0.36f, 0.37f, 0.40f, 1}, Coverage(d * ppu));
                // Brightness runs from 0.62 to 0.92 with the light and loses up to 0.10 towards
                // the edge. The centre gets 0.77, the edge facing the light 0.82 and the opposite
                // edge 0.52.
                float face = 0.62f + 0.30f * lightDir;
                float dr = (p.magnitude() / r);
                face -= 0.10f * dr * dr;
                px = OverPixel(px, Premultiply(Color{face, face * 1.01f, face * 1.04f, 1},
                                               Coverage((d + r * 0.12f) * ppu)));
                // The slot: dark, with a light lip on its lower side.
                px =
                    OverPixel(px, Premultiply(Color{0.93f, 0.94f, 0.96f, 0.8f}, Coverage(dSlotLow[i] * ppu)));
                // Has to follow the light copy: it covers all of that but the strip sticking out
                // below.
                px = OverPixel(px, Premultiply(Color{0.16f, 0.17f, 0.19f, 1}, Coverage(dSlot[i] * ppu)));
                img.at(i, j) = px;
            }
        }
        return img;
    });
    return baked_.emplace("screw.head", sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::ScrewSlot() {
    // Equal colours with no rim, lift or shade give one flat dark shape. Its pivot is the slot's
    // centre, as in ScrewHead, so it can be laid exactly over the head.
    Sdf slot = Sdf::RoundedBox({0, 0}, {0.625f, 0.13f}, 0.05f, 35.0f);
    return Baked("screw.slot", slot, Color{0.16f, 0.17f, 0.19f, 1}, Color{0.16f, 0.17f, 0.19f, 1}, 0, 0, 0);
}

std::shared_ptr<Sprite> SpriteFactory::Hole() {
    auto it = baked_.find("hole");
    if (it != baked_.end()) return it->second;
    const float r = 0.5f;
    Sdf outer = Sdf::Circle({0, 0}, r);
    // Sits a little below the centre, which makes the bevel wider at the top (0.09 units) than at
    // the bottom (0.05).
    Sdf bore = Sdf::Circle({0, -r * 0.04f}, r * 0.86f);
    Grid g = MakeGrid(outer.bounds, ppu_, 2.0f / ppu_);
    auto sprite = MakeSprite(g, "hole", [=] {
        const float ppu = g.ppu;
        Image img(g.w, g.h);
        ScratchRow dOuter(g.w), dBore(g.w);
        for (int j = 0; j < g.h; ++j) {
            EvaluateRow(outer, g, j, 0, dOuter.data());
            EvaluateRow(bore, g, j, 0, dBore.data());
            const float y = g.Point(0, j).y;
            // A light bevel where the plate is cut, then a deep bore shaded from the top.
            const float depth = Clamp01(0.5f - 0.5f * y / r);
            // Goes from 0.09 at the top of the hole to 0.22 at the bottom, so the upper part of
            // the bore looks shadowed.
            const float v = 0.09f + 0.13f * depth;
            for (int i = 0; i < g.w; ++i) {
                Pixel px = Premultiply(Color{0.98f, 0.93f, 0.84f, 0.9f}, Coverage(dOuter[i] * ppu));
                px = OverPixel(
                    px, Premultiply(Color{v * 1.1f, v * 0.95f, v * 0.85f, 1}, Coverage(dBore[i] * ppu)));
                img.at(i, j) = px;
            }
        }
        return img;
    });
    return baked_.emplace("hole", sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::Backdrop(const std::string& key, Color top, Color bottom, Color dots,
                                                float width, float height) {
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    // Coarse: a backdrop is smooth and scaled up; a quarter of the board's resolution is plenty.
    const float ppu = std::max(8.0f, ppu_ / 4);
    // No padding: the colour must reach the borders of the picture.
    Grid g = MakeGrid({-width / 2, -height / 2, width, height}, ppu, 0);
    auto sprite = MakeSprite(g, key, [=] {
        Image img(g.w, g.h);
        const float spacing = 0.55f, dotRadius = 0.07f;
        for (int j = 0; j < g.h; ++j) {
            // 0 on the first row and 1 on the last; the max covers a grid of a single row.
            const float t = static_cast<float>(j) / std::max(1, g.h - 1);
            const Color base = Color::Lerp(top, bottom, t);
            for (int i = 0; i < g.w; ++i) {
                Vector2 p = g.Point(i, j);
                // Dots on a staggered grid.
                const float row = std::round(p.y / spacing);
                // Odd rows move right by half the spacing, 0.275. The point (0.3, 0.6) rounds to
                // row 1 and column 0, so its dot is centred on (0.275, 0.55), and d is about
                // -0.014, just inside. Checking one dot per pixel is enough while the dots are
                // much smaller than the spacing.
                const float shift = std::fmod(std::fabs(row), 2.0f) * spacing / 2;
                const float col = std::round((p.x - shift) / spacing);
                const Vector2 centre{col * spacing + shift, row * spacing};
                const float d = (p - centre).magnitude() - dotRadius;
                Pixel px = Premultiply(base, 1);
                px = OverPixel(px, Premultiply(dots, Coverage(d * ppu)));
                img.at(i, j) = px;
            }
        }
        return img;
    });
    return baked_.emplace(key, sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::Glow() {
    auto it = baked_.find("glow");
    if (it != baked_.end()) return it->second;
    const float r = 0.5f;
    Grid g = MakeGrid({-r, -r, 2 * r, 2 * r}, ppu_, 1.0f / ppu_);
    auto sprite = MakeSprite(g, "glow", [=] {
        Image img(g.w, g.h);
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                const float d = g.Point(i, j).magnitude() / r;  // 0 centre, 1 rim
                // Bright ring around the hole's edge fading outwards and inwards.
                const float ring = std::exp(-std::pow((d - 0.62f) / 0.16f, 2.0f));
                // The ring is nearly 0 at the centre, so this faint light fills the middle, at
                // 0.35 there.
                const float halo = Clamp01(1 - d) * 0.35f;
                // The last factor drops from 1 to 0 over the outer eighth of the radius, so the
                // ring's tail does not end in a visible edge.
                img.at(i, j) =
                    Premultiply(Color{1, 1, 1, 1}, Clamp01(std::max(ring, halo)) * Clamp01((1 - d) * 8));
            }
        return img;
    });
    return baked_.emplace("glow", sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::SoftDisc() {
    auto it = baked_.find("disc.soft");
    if (it != baked_.end()) return it->second;
    const float r = 0.5f;
    // Half the factory's resolution, as there is no sharp edge to keep.
    Grid g = MakeGrid({-r, -r, 2 * r, 2 * r}, ppu_ / 2, 1.0f / ppu_);
    auto sprite = MakeSprite(g, "disc.soft", [=] {
        Image img(g.w, g.h);
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                const float d = g.Point(i, j).magnitude() / r;
                // Solid out to d = 0.375, where (1 - d) * 1.6 reaches 1, then a straight fade to 0
                // at the rim.
                img.at(i, j) = Premultiply(Color{1, 1, 1, 1}, Clamp01((1 - d) * 1.6f));
            }
        return img;
    });
    return baked_.emplace("disc.soft", sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::Finger(bool pressed) {
    const std::string key = pressed ? "finger.closed" : "finger.open";
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    // A round fingertip with a nail; pressed, it is smaller with a ripple around it.
    const float size = 128, r = pressed ? 36.0f : 44.0f;
    // One pixel per unit, so the distances below are already in pixels and go into Coverage
    // unscaled. With the padding the picture is 132 pixels square.
    Grid g = MakeGrid({-size / 2, -size / 2, size, size}, 1.0f, 2);
    auto sprite = MakeSprite(g, key, [=] {
        Image img(g.w, g.h);
        const Color skin = Color::FromBytes(255, 214, 180), rim = Color::FromBytes(190, 120, 90);
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                Vector2 p = g.Point(i, j);
                const float d = p.magnitude() - r;
                Pixel px{0, 0, 0, 0};
                // The ripple is a half-transparent ring between radii 53 and 59, clear of the
                // pressed fingertip's 36 and inside the grid's half size of 64.
                if (pressed)
                    px = Premultiply(Color{1, 1, 1, 0.5f}, Coverage(std::fabs(p.magnitude() - 56) - 3));
                px = OverPixel(px, Premultiply(rim, Coverage(d)));
                px = OverPixel(px, Premultiply(skin, Coverage(d + 5)));
                // Stretching y by 1.3 squashes the circle into an ellipse wider than it is high.
                // For r = 44 it is centred 15.4 above the middle and reaches 19.8 to each side.
                const float nail = (Vector2{p.x, (p.y - r * 0.35f) * 1.3f}).magnitude() - r * 0.45f;
                px = OverPixel(px, Premultiply(Color::FromBytes(255, 236, 226), Coverage(nail)));
                img.at(i, j) = px;
            }
        return img;
    });
    // Drawn at one pixel per unit but shown at 100. The pivot is a fraction of the picture, so it
    // needs no correction.
    sprite->pixelsPerUnit = 100;
    return baked_.emplace(key, sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::Arrow() {
    auto it = baked_.find("arrow");
    if (it != baked_.end()) return it->second;
    const float size = 96;
    Grid g = MakeGrid({-size / 2, -size / 2, size, size}, 1.0f, 2);
    auto sprite = MakeSprite(g, "arrow", [=] {
        Image img(g.w, g.h);
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                Vector2 p = g.Point(i, j);
                // A rounded triangle pointing up over a disc.
                const float disc = p.magnitude() - 40;
                // The largest of the edge distances is an intersection, and fabs folds both
                // slanted sides into one formula. The tip is at y = 28 and the base at y = -20,
                // inside the disc's radius of 40.
                const float tri = std::max(std::fabs(p.x) * 0.87f + p.y * 0.5f - 14, -p.y - 20);
                Pixel px = Premultiply(Color::FromBytes(255, 168, 48), Coverage(disc));
                px = OverPixel(px, Premultiply(Color::white(), Coverage(tri)));
                img.at(i, j) = px;
            }
        return img;
    });
    sprite->pixelsPerUnit = 100;
    return baked_.emplace("arrow", sprite).first->second;
}

std::shared_ptr<Sprite> SpriteFactory::Plate() {
    const float radius = 0.35f, size = 1.0f;
    auto s = Baked("plate", Sdf::RoundedBox({0, 0}, {size * 2, size * 2}, radius),
                   Color::FromBytes(214, 182, 140), Color::FromBytes(250, 236, 212), 0.05f, 0.02f, 0.04f);
    // Borders are in texture pixels, hence the factor ppu_. They span the corner radius and a
    // margin for the rim, and are set to the same values again when the sprite comes from the
    // cache.
    float border = (radius + 0.08f) * ppu_;
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    return s;
}

std::shared_ptr<Sprite> SpriteFactory::Panel(Color fill, Color rim, float radius) {
    char key[96];
    // Colours enter the key with three decimals, so fills that print alike share one sprite.
    std::snprintf(key, sizeof key, "panel.%.3f.%.3f.%.3f.%.3f/%.3f.%.3f.%.3f/%g", fill.r, fill.g, fill.b,
                  fill.a, rim.r, rim.g, rim.b, radius);
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    float size = radius * 2 + 24;
    auto s = BakedAt(key, Sdf::RoundedBox({0, 0}, {size, size}, radius), 1.0f, rim, fill, 8, 4, 0.06f);
    // Corner radius plus the rim width of 8 passed above. Two borders take radius * 2 + 16, less
    // than `size`, which leaves a middle strip to stretch.
    float border = radius + 8;
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    s->pixelsPerUnit = 100;
    return s;
}

std::shared_ptr<Sprite> SpriteFactory::Button(Color fill, Color rim, float radius) {
    char key[96];
    std::snprintf(key, sizeof key, "button.%.3f.%.3f.%.3f.%.3f/%.3f.%.3f.%.3f/%g", fill.r, fill.g, fill.b,
                  fill.a, rim.r, rim.g, rim.b, radius);
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    float size = radius * 2 + 24;
    // The lift nearly equals the rim, which makes the button look raised: on straight edges the
    // rim is 18 pixels at the bottom, while at the top the 35% minimum gives 3.5 instead of 2.
    auto s = BakedAt(key, Sdf::RoundedBox({0, 0}, {size, size}, radius), 1.0f, rim, fill, 10, 8, 0.12f);
    // The 10 is the rim width passed to BakedAt; keep them equal.
    float border = radius + 10;
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    s->pixelsPerUnit = 100;
    return s;
}

// Drawn at one pixel per unit, so `size` is in pixels. A name that matches no branch gives a plain
// grey disc from the defaults below.
std::shared_ptr<Sprite> SpriteFactory::Icon(const std::string& name, float size) {
    char key[64];
    std::snprintf(key, sizeof key, "icon.%s.%g", name.c_str(), size);
    auto it = baked_.find(key);
    if (it != baked_.end()) return it->second;
    const float r = size / 2;
    Sdf shape = Sdf::Circle({0, 0}, r);
    Color rim{0.5f, 0.5f, 0.5f, 1}, fill{0.9f, 0.9f, 0.9f, 1};
    float rimWidth = size * 0.08f;
    std::shared_ptr<Sprite> s;
    // Handled apart from the others because it paints two more shapes over the baked disc; the
    // rest only choose a shape and colours for BakedAt.
    if (name == "coin") {
        // A gold disc with an embossed ring and star.
        Sdf face = Sdf::Circle({0, 0}, r);
        Sdf ring = Sdf::Subtract(Sdf::Circle({0, 0}, r * 0.68f), Sdf::Circle({0, 0}, r * 0.58f));
        Sdf star = Sdf::Star({0, -r * 0.02f}, 5, r * 0.42f, r * 0.19f);
        Grid g = MakeGrid(face.bounds, 1.0f, 2.0f);
        s = MakeSprite(g, key, [=] {
            Image img = BakeImage(face, g, Color::FromBytes(196, 122, 18), Color::FromBytes(255, 202, 48),
                                  rimWidth, 0, 0.15f);
            ScratchRow dRing(g.w), dStar(g.w);
            for (int j = 0; j < g.h; ++j) {
                EvaluateRow(ring, g, j, 0, dRing.data());
                EvaluateRow(star, g, j, 0, dStar.data());
                for (int i = 0; i < g.w; ++i) {
                    Pixel px = img.at(i, j);
                    px = OverPixel(px, Premultiply(Color::FromBytes(224, 150, 28), Coverage(dRing[i])));
                    px = OverPixel(px, Premultiply(Color::FromBytes(255, 236, 140), Coverage(dStar[i])));
                    img.at(i, j) = px;
                }
            }
            return img;
        });
        s->pixelsPerUnit = 100;
        return baked_.emplace(key, s).first->second;
    }
    if (name == "heart") {
        shape = Sdf::Heart({0, 0}, size * 0.96f);
        rim = Color::FromBytes(176, 22, 44), fill = Color::FromBytes(244, 64, 82);
    } else if (name == "star") {
        shape = Sdf::Offset(Sdf::Star({0, -r * 0.05f}, 5, r * 0.9f, r * 0.42f), -size * 0.02f);
        shape = Sdf::Offset(shape, size * 0.04f);
        rim = Color::FromBytes(214, 140, 0), fill = Color::FromBytes(255, 210, 40);
    } else if (name == "gear") {
        Sdf g = Sdf::Circle({0, 0}, r * 0.68f);
        for (int k = 0; k < 8; ++k) {
            // The box takes its angle in degrees while cos and sin need radians. Using the same
            // angle for position and rotation points each tooth outwards.
            float a = k * 45.0f;
            float rad = a * kDeg2Rad;
            g = Sdf::Union(g, Sdf::RoundedBox(Vector2(std::cos(rad), std::sin(rad)) * (r * 0.78f),
                                              {r * 0.36f, r * 0.3f}, r * 0.06f, a));
        }
        // The centre hole is cut last, after the hub and teeth are joined.
        shape = Sdf::Subtract(g, Sdf::Circle({0, 0}, r * 0.28f));
        rim = Color::FromBytes(86, 96, 116), fill = Color::FromBytes(168, 180, 200);
    } else if (name == "lock") {
        Sdf body = Sdf::RoundedBox({0, -r * 0.28f}, {r * 1.5f, r * 1.1f}, r * 0.2f);
        Sdf shackle =
            Sdf::Subtract(Sdf::Circle({0, r * 0.3f}, r * 0.55f), Sdf::Circle({0, r * 0.3f}, r * 0.33f));
        // Keeps the upper part of the ring, so its lower arc does not go into the union with the
        // body.
        shackle = Sdf::Intersect(shackle, Sdf::RoundedBox({0, r * 0.55f}, {r * 1.2f, r * 0.9f}, 0));
        shape = Sdf::Union(body, shackle);
        rim = Color::FromBytes(150, 100, 20), fill = Color::FromBytes(250, 190, 60);
    } else if (name == "plus") {
        shape = Sdf::Union(Sdf::RoundedBox({0, 0}, {size * 0.9f, size * 0.3f}, size * 0.12f),
                           Sdf::RoundedBox({0, 0}, {size * 0.3f, size * 0.9f}, size * 0.12f));
        rim = Color::FromBytes(30, 130, 40), fill = Color::FromBytes(90, 210, 90);
    } else if (name == "restart") {
        // A ring open at the upper right, its upper end an arrowhead turning clockwise.
        Sdf ring = Sdf::Subtract(Sdf::Circle({0, 0}, r * 0.78f), Sdf::Circle({0, 0}, r * 0.46f));
        // A wedge from the centre whose far corners lie well beyond the ring, so it cuts right
        // through.
        Sdf gap =
            Sdf::Polygon({{0, 0}, {r * 0.226f, r * 1.28f}, {r * 1.3f, r * 1.3f}, {r * 1.256f, r * 0.336f}});
        Sdf head = Sdf::Polygon({{r * 0.03f, r * 0.2f}, {r * 0.19f, r * 1.06f}, {r * 0.6f, r * 0.53f}});
        // The head is added after the cut because part of it lies inside the gap and would be
        // removed with it.
        shape = Sdf::Union(Sdf::Subtract(ring, gap), head);
        rim = Color::FromBytes(150, 80, 10), fill = Color::FromBytes(255, 250, 240);
        // The ring is 0.16 * size thick, so the default rim of 0.08 * size on both sides would
        // leave no fill. This one leaves about 0.09 * size.
        rimWidth = size * 0.035f;
    } else if (name == "close") {
        shape = Sdf::Union(Sdf::RoundedBox({0, 0}, {size * 0.9f, size * 0.26f}, size * 0.12f, 45),
                           Sdf::RoundedBox({0, 0}, {size * 0.9f, size * 0.26f}, size * 0.12f, -45));
        rim = Color::FromBytes(170, 30, 30), fill = Color::FromBytes(240, 80, 70);
    }
    s = BakedAt(key, shape, 1.0f, rim, fill, rimWidth, size * 0.02f, 0.15f);
    s->pixelsPerUnit = 100;
    return s;
}

}  // namespace engine::render
