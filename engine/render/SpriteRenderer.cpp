/*
 * Keeps one list of the enabled renderers and works out what each of them needs for drawing:
 * sorting layer, material values and boxes. Awake turns the values read from a scene into a
 * property block, and OnEnable and OnDisable add the renderer to the list and take it out. When
 * textures and colours are asked for, resolved() looks in the block first and in the material
 * second, and keeps the answer until either is replaced.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Affine2.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace engine::render {

namespace {
std::vector<SpriteRenderer*>& Renderers() {
    // Room for a busy scene's sprites, so that a sprite shown in play grows nothing.
    static std::vector<SpriteRenderer*> list = [] {
        std::vector<SpriteRenderer*> l;
        l.reserve(1024);
        return l;
    }();
    return list;
}
const std::string kOutTexture = "_OutTexture", kInTexture = "_InTexture", kOutColor = "_OutColor",
                  kInColor = "_InColor", kOutlineTexture = "_OutlineTexture", kOutline = "_Outline";
}  // namespace

void SpriteRenderer::Awake() {
    // Scene files give the block's values; names were checked when the file was read.
    if (!material_) material_ = Material::Default();
    // SetPropertyBlock replaces the whole block, so a renderer without scene values skips this and
    // keeps a block set earlier from code. An entry without a sprite is left out, which lets the
    // material's own texture show through for that name.
    if (!properties_.empty()) {
        MaterialPropertyBlock b;
        for (const auto& [name, sprite] : properties_.textures)
            if (sprite) b.SetTexture(name, sprite->texture);
        for (const auto& [name, c] : properties_.colors) b.SetColor(name, c);
        for (const auto& [name, f] : properties_.floats) b.SetFloat(name, f);
        SetPropertyBlock(b);
    }
}

void SpriteRenderer::OnEnable() {
    auto& l = Renderers();
    // The search keeps a renderer in the list once even if it is enabled twice. The list is in
    // order of enabling, not of drawing.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void SpriteRenderer::OnDisable() {
    auto& l = Renderers();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() {
    return Renderers();
}

int SpriteRenderer::sortingLayerID() const {
    // A negative id from the lookup becomes 0, the id of "Default".
    return std::max(0, SortingLayers::NameToID(sortingLayerName_));
}

void SpriteRenderer::SetSortingLayerID(int id) {
    const std::string& n = SortingLayers::IDToName(id);
    sortingLayerName_ = n.empty() ? "Default" : n;
}

void SpriteRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    resolvedDirty_ = true;
}

const SpriteRenderer::Resolved& SpriteRenderer::resolved() const {
    // SetMaterial does not set the dirty flag; comparing the material's address is what notices a
    // new material.
    if (!resolvedDirty_ && resolvedFor_ == material_.get()) return resolved_;
    const MaterialPropertyBlock& m = material_->properties();
    auto tex = [&](const std::string& n) {
        return block_.HasTexture(n) ? block_.GetTexture(n) : m.GetTexture(n);
    };
    // A colour found in neither place is white, and a number is 0, so the outline stays off unless
    // it is asked for.
    auto col = [&](const std::string& n) {
        return block_.HasColor(n) ? block_.GetColor(n) : m.GetColor(n, Color::white());
    };
    auto num = [&](const std::string& n) {
        return block_.HasFloat(n) ? block_.GetFloat(n) : m.GetFloat(n, 0);
    };
    resolved_.out = tex(kOutTexture);
    resolved_.in = tex(kInTexture);
    resolved_.outline = tex(kOutlineTexture);
    resolved_.outColor = col(kOutColor);
    resolved_.inColor = col(kInColor);
    resolved_.outlineOn = num(kOutline) > 0.5f;
    resolvedFor_ = material_.get();
    resolvedDirty_ = false;
    return resolved_;
}

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    // Sliced sprites take their extent from `size`, others from their pixels: 200x100 pixels at
    // 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
    if (drawMode == SpriteDrawMode::Sliced)
        return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    Vector2 s = sprite->sizeInUnits();
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
    Rect r = localRect();
    if (!gameObject()) return r;
    // All four corners are transformed because rotation can make any of them the outermost: a unit
    // square turned by 45 degrees needs a box about 1.41 wide.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector3 w = m.MultiplyPoint3x4({p.x, p.y, 0});
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::render
