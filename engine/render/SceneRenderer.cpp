/*
 * Builds each frame from the live sprites, masks and passes. DrawFrame publishes the surface size,
 * clears, lets DrawSprites draw what the main camera sees, then runs the passes on top.
 * DrawSprites collects and sorts the sprites, prepares the masks, then culls each sprite and sends
 * its quads to the device. The item and mask lists are members only to keep their memory between
 * frames; their contents are rebuilt each time.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteQuads.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace engine::render {

namespace {

// Packs layer and order into one number in which the layer always wins: layer 1 with order -5
// gives 4294967291, still above layer 0 with the largest int order. Multiplying instead of
// shifting keeps negative layers well defined.
long long SortKey(int layerValue, int order) {
    return static_cast<long long>(layerValue) * (1LL << 32) + order;
}

// Keeps the x and y parts of the object's two in-plane axes and of its translation; depth is
// dropped here and matters only for sorting.
Affine2 ObjectAffine(const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
}

// Axis-aligned box around the four mapped corners. For a turned quad it is larger than the quad,
// so an overlap test may keep too much but does not reject a visible quad.
Rect QuadBox(const Affine2& t) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p : {t.Apply({0, 0}), t.Apply({1, 0}), t.Apply({0, 1}), t.Apply({1, 1})}) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SceneRenderer::SceneRenderer(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {
    items_.reserve(1024);
    masks_.reserve(128);
}

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const RendererOptions& o) {
    if (o.headless)
        return std::make_unique<SceneRenderer>(std::make_unique<SoftwareRenderDevice>(o.width, o.height));
    WindowOptions w;
    w.title = o.title;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.vsync = o.vsync;
    return std::make_unique<SceneRenderer>(std::make_unique<SdlRenderDevice>(w));
}

// Null and already added passes are ignored. The list holds plain pointers and does not own them,
// so a pass must be removed before it is destroyed.
void SceneRenderer::AddPass(IRenderPass* pass) {
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end()) passes_.push_back(pass);
}

void SceneRenderer::RemovePass(IRenderPass* pass) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), pass), passes_.end());
}

void SceneRenderer::Render() {
    DrawFrame();
    device_->Present();
}

// Redraws the frame and reads it before any Present, as the device requires. It also resets the
// quad count and the screen size, just as Render does.
bool SceneRenderer::Capture(Image& out) {
    DrawFrame();
    return device_->ReadPixels(out);
}

bool SceneRenderer::Screenshot(const std::string& pngPath) {
    Image img;
    if (!Capture(img)) return false;
    return img.SavePng(pngPath);
}

void SceneRenderer::DrawFrame() {
    quads_ = 0;
    // The surface is the screen: cameras and canvases convert pointer positions with its size.
    Screen::SetSize(device_->width(), device_->height());
    // Without a main camera the frame is cleared to black and only the passes draw.
    Camera* camera = Camera::main();
    device_->BeginFrame(camera ? camera->backgroundColor : Color::black());
    if (camera) {
        camera->SetPixelSize(device_->width(), device_->height());
        DrawSprites(*camera);
    }
    for (IRenderPass* p : passes_) p->Draw(*device_);
}

void SceneRenderer::DrawSprites(Camera& camera) {
    const Affine2 worldToTarget = camera.view().WorldToTarget();
    const Rect screen{0, 0, static_cast<float>(device_->width()), static_cast<float>(device_->height())};

    items_.clear();
    int seq = 0;
    for (SpriteRenderer* r : SpriteRenderer::all()) {
        if (!r->isActiveAndEnabled() || !r->sprite) continue;
        Item it{r, 0, nullptr, 0, 0, 0, seq++};
        long long own = SortKey(SortingLayers::ValueFromName(r->sortingLayerName()), r->sortingOrder);
        it.ownZ = r->transform()->position().z;
        const SortingGroup* g = r->gameObject()->GetComponentInParent<SortingGroup>();
        // A sprite under an active group takes the group's key and depth for its place in the
        // scene, and its own key moves to inner. With the group disabled it sorts as a single
        // sprite.
        if (g && g->isActiveAndEnabled()) {
            it.outer = SortKey(SortingLayers::ValueFromName(g->sortingLayerName), g->sortingOrder);
            it.group = g;
            it.inner = own;
            it.z = g->transform()->position().z;
        } else {
            it.outer = own;
            it.z = it.ownZ;
        }
        items_.push_back(it);
    }
    // Layer and order first; then blocks (groups, single sprites) farther first; inside a group the
    // members' own layer, order and depth.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.outer != b.outer) return a.outer < b.outer;
        // Members of one group share z, so they skip this and go on to their own keys. Two
        // ungrouped sprites both hold null and must still be compared by depth.
        if (a.group != b.group || a.group == nullptr) {
            if (a.z != b.z) return a.z > b.z;
            if (a.group != b.group) return a.seq < b.seq;
        }
        if (a.inner != b.inner) return a.inner < b.inner;
        if (a.ownZ != b.ownZ) return a.ownZ > b.ownZ;
        // std::sort may reorder equal items, so the collection order settles full ties and keeps
        // them from flickering.
        return a.seq < b.seq;
    });

    masks_.clear();
    for (SpriteMask* m : SpriteMask::all()) {
        if (!m->isActiveAndEnabled() || !m->sprite || !m->sprite->texture) continue;
        const Sprite& s = *m->sprite;
        Vector2 size = s.sizeInUnits();
        Rect local{-s.pivot.x * size.x, -s.pivot.y * size.y, size.x, size.y};
        // Maps the unit square, y down, onto the local rectangle, y up. A 2 by 2 sprite with a
        // centred pivot has its corner (0, 0) at (-1, 1) and (1, 1) at (1, -1).
        Affine2 unitToLocal{local.width, 0, 0, -local.height, local.x, local.yMax()};
        Affine2 t = worldToTarget * ObjectAffine(*m->transform()) * unitToLocal;
        masks_.push_back({{s.texture.get(), s.rect, t, m->alphaCutoff}, m, QuadBox(t)});
    }

    // Refilled for each sprite, with room for 16 masks. Quads point into it, so a device has to
    // use the masks during Draw and not keep the pointer.
    MaskShape reach[16];
    for (const Item& it : items_) {
        SpriteRenderer& r = *it.renderer;
        const Sprite& sprite = *r.sprite;
        QuadLayers layers;
        const Material& mat = *r.material();
        if (mat.shader() == ShaderKind::TwoTone) {
            const auto& res = r.resolved();
            // The order matters, as later layers go over earlier ones. The renderer's colour
            // multiplies each tint, so fading the renderer fades the whole look; if nothing was
            // resolved, the plain sprite texture stands in.
            if (res.out) layers.Add(res.out.get(), res.outColor * r.color);
            if (res.in) layers.Add(res.in.get(), res.inColor * r.color);
            if (res.outlineOn && res.outline) layers.Add(res.outline.get(), r.color);
            if (layers.count == 0 && sprite.texture) layers.Add(sprite.texture.get(), r.color);
        } else if (sprite.texture) {
            layers.Add(sprite.texture.get(), r.color);
        }
        if (layers.count == 0) continue;

        Affine2 localToTarget = worldToTarget * ObjectAffine(*r.transform());
        Rect local = r.localRect();
        Rect box = QuadBox(localToTarget * Affine2{local.width, 0, 0, -local.height, local.x, local.yMax()});
        // Sprites off the target are dropped before the mask search and the quad building.
        if (!box.Overlaps(screen)) continue;

        int reachCount = 0;
        MaskMode mode = MaskMode::None;
        if (r.maskInteraction != SpriteMaskInteraction::None) {
            mode = r.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? MaskMode::VisibleInside
                                                                                 : MaskMode::VisibleOutside;
            int layerValue = SortingLayers::ValueFromName(r.sortingLayerName());
            for (const Mask& m : masks_) {
                if (reachCount >= 16) break;
                if (!m.box.Overlaps(box)) continue;
                // Only masks whose box touches the sprite and whose sorting range reaches its own
                // layer and order count; the group's key plays no part here.
                if (!static_cast<const SpriteMask*>(m.mask)->Reaches(layerValue, r.sortingOrder)) continue;
                reach[reachCount++] = m.shape;
            }
            // Inside no mask at all: nothing shows. Outside of none: drawn plainly.
            if (reachCount == 0) {
                if (mode == MaskMode::VisibleInside) continue;
                mode = MaskMode::None;
            }
        }

        SpriteQuadOptions o;
        o.sliced = r.drawMode == SpriteDrawMode::Sliced;
        // Units covered by one sprite pixel: 0.01 at 100 pixels per unit.
        o.borderScale = 1.0f / sprite.pixelsPerUnit;
        o.flipX = r.flipX;
        o.flipY = r.flipY;
        EmitSpriteQuads(sprite, layers, local, localToTarget, o, [&](const DrawQuad& q) {
            DrawQuad quad = q;
            quad.maskMode = mode;
            quad.masks = reach;
            quad.maskCount = reachCount;
            device_->Draw(quad);
            // Counts quads handed to the device, not sprites.
            ++quads_;
        });
    }
}

}  // namespace engine::render
