/*
 * Cuts a repeated symbol into a sprite's image by scaling down the pixels it covers. The shapes
 * are signed distance functions centred on the origin, built once and then only read. Coverage
 * finds the symbol nearest to a point and turns the distance into a soft-edged 0 to 1 value, which
 * Get applies to each visible pixel. Finished sprites stay in a cache guarded by one lock.
 */
#include "engine/render/SymbolSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "engine/render/SdfShape.h"

namespace engine::render {

namespace {

constexpr float kHalf = SymbolSprites::kSize * 0.5f;

// Sizes are fractions of kHalf, 0.085 units. Coverage tests only the nearest symbol, so a shape
// must stay within kSpacing / 2 = 0.17 of the origin or it would be cut off at the edge of its
// cell.
std::map<std::string, Sdf> MakeSymbols() {
    const float h = kHalf;
    std::map<std::string, Sdf> s;
    s.emplace("dot", Sdf::Circle({0, 0}, h * 0.8f));
    s.emplace("heart", Sdf::Heart({0, -h * 0.1f}, h * 2.0f));
    s.emplace("square", Sdf::RoundedBox({0, 0}, {h * 1.5f, h * 1.5f}, h * 0.15f));
    s.emplace("ring", Sdf::Subtract(Sdf::Circle({0, 0}, h * 0.95f), Sdf::Circle({0, 0}, h * 0.5f)));
    s.emplace("triangle", Sdf::Polygon({{0, h}, {-h * 0.95f, -h * 0.7f}, {h * 0.95f, -h * 0.7f}}));
    s.emplace("plus", Sdf::Union(Sdf::RoundedBox({0, 0}, {h * 2, h * 0.55f}, h * 0.1f),
                                 Sdf::RoundedBox({0, 0}, {h * 0.55f, h * 2}, h * 0.1f)));
    s.emplace("diamond", Sdf::RoundedBox({0, 0}, {h * 1.3f, h * 1.3f}, h * 0.1f, 45));
    s.emplace("star", Sdf::Star({0, 0}, 5, h * 1.05f, h * 0.45f));
    s.emplace("cross", Sdf::Union(Sdf::RoundedBox({0, 0}, {h * 2, h * 0.5f}, h * 0.1f, 45),
                                  Sdf::RoundedBox({0, 0}, {h * 2, h * 0.5f}, h * 0.1f, -45)));
    s.emplace("bar", Sdf::RoundedBox({0, 0}, {h * 2, h * 0.6f}, h * 0.25f));
    return s;
}

const std::map<std::string, Sdf>& Symbols() {
    static const std::map<std::string, Sdf> symbols = MakeSymbols();
    return symbols;
}

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}
std::map<std::pair<const Texture*, std::string>, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::pair<const Texture*, std::string>, std::shared_ptr<Sprite>> cache;
    return cache;
}

// The symbol is cut out this much: a trace of the inner colour keeps its edges soft.
constexpr float kCutDepth = 0.9f;

}  // namespace

const std::vector<std::string>& SymbolSprites::Names() {
    // A new symbol needs an entry both here and in MakeSymbols, since IsKnown and Get look only at
    // the map.
    static const std::vector<std::string> names = {"dot",  "heart",   "square", "ring",  "triangle",
                                                   "plus", "diamond", "star",   "cross", "bar"};
    return names;
}

bool SymbolSprites::IsKnown(const std::string& symbol) {
    return Symbols().count(symbol) != 0;
}

float SymbolSprites::Coverage(const std::string& symbol, Vector2 point, float pixelsPerUnit) {
    auto it = Symbols().find(symbol);
    if (it == Symbols().end()) return 0;
    // Rows of symbols, every other row shifted by half a step.
    const float row = std::round(point.y / kSpacing);
    // The absolute value makes rows below the origin shift like those above. Point (0.2, 0.34)
    // lies in row 1, shifted by 0.17, so its column is 0 and its local point (0.03, 0).
    const float shift = std::fmod(std::fabs(row), 2.0f) * 0.5f * kSpacing;
    const float column = std::round((point.x - shift) / kSpacing);
    const Vector2 local{point.x - shift - column * kSpacing, point.y - row * kSpacing};
    // Distances are negative inside. The edge itself gives 0.5, and half a pixel to either side
    // gives 1 or 0.
    return std::clamp(0.5f - it->second(local) * pixelsPerUnit, 0.0f, 1.0f);
}

std::shared_ptr<Sprite> SymbolSprites::Get(const std::shared_ptr<Sprite>& inner, const std::string& symbol) {
    if (!inner || !inner->texture || !IsKnown(symbol)) return nullptr;
    // Held while the image is painted too, so two callers asking for the same symbol do not both
    // make it.
    std::lock_guard guard(CacheLock());
    const auto key = std::make_pair(inner->texture.get(), symbol);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;

    const Image& source = inner->texture->image();
    Image image = source;
    const float ppu = inner->pixelsPerUnit;
    const Rect& r = inner->rect;
    // Image row 0 is the top; the pivot is the image's origin in units.
    const float originX = r.x + inner->pivot.x * r.width, originY = r.y + inner->pivot.y * r.height;
    for (int j = 0; j < image.height(); ++j) {
        for (int i = 0; i < image.width(); ++i) {
            Pixel& px = image.at(i, j);
            if (px.a == 0) continue;
            // The pixel's centre, with y turned to point up: in an image 100 high with a centred
            // pivot and 100 pixels per unit, row 0 is at y = 0.495.
            const Vector2 p{(i + 0.5f - originX) / ppu, (image.height() - j - 0.5f - originY) / ppu};
            const float keep = 1.0f - kCutDepth * Coverage(symbol, p, ppu);
            auto scale = [keep](uint8_t v) { return static_cast<uint8_t>(std::lround(v * keep)); };
            // Alpha shrinks with the colours because pixels are premultiplied. Full coverage keeps
            // a tenth, so 200 becomes 20.
            px = {scale(px.r), scale(px.g), scale(px.b), scale(px.a)};
        }
    }
    // Copying the sprite keeps its rect, pivot and scale; only the name and the texture differ.
    auto sprite = std::make_shared<Sprite>(*inner);
    sprite->name = inner->name + "+" + symbol;
    sprite->texture = std::make_shared<Texture>(std::move(image), sprite->name);
    return Cache().emplace(key, sprite).first->second;
}

}  // namespace engine::render
