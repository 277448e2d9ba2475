#include "engine/render/ToolSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdfShape.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"

namespace engine::render {

namespace {

struct Layer {
    Sdf shape;
    Color rim, fill;
    float rimWidth;
    float shade;  // the fill darkens this much from top to bottom of the shape
};

Pixel Over(Pixel dst, Color c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    auto mix = [a](float s, uint8_t d) {
        return static_cast<uint8_t>(std::lround(std::clamp(s * a * 255.0f + d * (1 - a), 0.0f, 255.0f)));
    };
    return {mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b),
            static_cast<uint8_t>(std::lround(std::clamp(a * 255.0f + dst.a * (1 - a), 0.0f, 255.0f)))};
}

// Layers painted in order over a transparent image covering `bounds` (units), pivot at the origin;
// painted the first time the texture is read.
std::shared_ptr<Sprite> Paint(const std::string& name, const Rect& bounds, float ppu,
                              std::initializer_list<Layer> layerList) {
    const int w = std::max(1, static_cast<int>(std::ceil(bounds.width * ppu)));
    const int h = std::max(1, static_cast<int>(std::ceil(bounds.height * ppu)));
    std::vector<Layer> layers(layerList);
    auto paint = [w, h, bounds, ppu, layers] {
        Image image(w, h);
        ScratchRow d(w);
        for (int j = 0; j < h; ++j) {
            const float y = bounds.yMax() - (j + 0.5f) / ppu;
            for (const Layer& l : layers) {
                l.shape.Row(bounds.x, y, ppu, w, d.data());
                const Rect& b = l.shape.bounds;
                const float down = std::clamp((b.yMax() - y) / std::max(b.height, 1e-4f), 0.0f, 1.0f);
                const float k = 1 - l.shade * down;
                const Color fill{l.fill.r * k, l.fill.g * k, l.fill.b * k, l.fill.a};
                for (int i = 0; i < w; ++i) {
                    const float outer = std::clamp(0.5f - d[i] * ppu, 0.0f, 1.0f);
                    if (outer <= 0) continue;
                    const float inner = std::clamp(0.5f - (d[i] + l.rimWidth) * ppu, 0.0f, 1.0f);
                    Pixel& px = image.at(i, j);
                    px = Over(px, l.rim, outer);
                    px = Over(px, fill, inner);
                }
            }
            // Stored premultiplied.
            for (int i = 0; i < w; ++i) {
                Pixel& px = image.at(i, j);
                px = {static_cast<uint8_t>(px.r * px.a / 255), static_cast<uint8_t>(px.g * px.a / 255),
                      static_cast<uint8_t>(px.b * px.a / 255), px.a};
            }
        }
        return image;
    };
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(w, h, paint, name), ppu, name);
    sprite->pivot = {-bounds.x / bounds.width, -bounds.y / bounds.height};
    return sprite;
}

const Color kWood = Color::FromBytes(214, 150, 82), kWoodRim = Color::FromBytes(132, 78, 34);
const Color kSteel = Color::FromBytes(176, 186, 200), kSteelRim = Color::FromBytes(70, 78, 92);

// Units: the head's centre one unit above the handle's end (the pivot), which the hammer swings about.
std::shared_ptr<Sprite> Hammer(const std::string& name, float ppu, Rect bounds) {
    return Paint(name, bounds, ppu,
                 {{Sdf::RoundedBox({0, 0.05f}, {0.34f, 2.0f}, 0.15f), kWoodRim, kWood, 0.06f, 0.15f},
                  {Sdf::RoundedBox({0, 1.0f}, {1.7f, 0.72f}, 0.14f), kSteelRim, kSteel, 0.07f, 0.3f},
                  {Sdf::RoundedBox({-0.55f, 1.12f}, {0.3f, 0.14f}, 0.06f), Color{1, 1, 1, 0},
                   Color{1, 1, 1, 0.65f}, 0.0f, 0.0f}});
}

}  // namespace

void InstallToolSprites(SpriteFactory& factory) {
    // The hammer is drawn at up to a quarter of its size: fewer texels than the board pieces.
    const float ppu = std::max(24.0f, factory.pixelsPerUnit() * 0.5f);
    SpriteLibrary::Add("hammer", Hammer("hammer", ppu, {-1.0f, -1.05f, 2.0f, 2.55f}));
    // The icon fills a 128-unit square of the interface, centred.
    auto icon = Hammer("icon.hammer", 128 / 2.8f, {-1.4f, -1.0f, 2.8f, 2.8f});
    icon->pivot = {0.5f, 0.5f};
    SpriteLibrary::Add("icon.hammer", icon);
    SpriteLibrary::Add(
        "spark", Paint("spark", {-0.5f, -0.5f, 1, 1}, 64,
                       {{Sdf::Star({0, 0}, 4, 0.5f, 0.16f), Color::white(), Color::white(), 0.0f, 0.0f}}));
}

}  // namespace engine::render
