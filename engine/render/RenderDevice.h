#pragma once
// What every back end draws: textured, tinted quads under an affine map, with clipping and
// sprite-mask tests. Target pixels have their origin at the top-left, y down.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine::render {

// One texture of a quad and its tint (straight alpha). Layers of a quad are composited in order,
// then the result goes over the target: this is how the two-colour look (inset over silhouette) is drawn.
struct TextureLayer {
    const Texture* texture = nullptr;
    Rect src;  // texture pixels, y down
    Color tint = Color::white();
};

enum class MaskMode { None, VisibleInside, VisibleOutside };

// A mask is the set of target pixels where its texture's alpha exceeds the cutoff.
struct MaskShape {
    const Texture* texture = nullptr;
    Rect src;
    Affine2 transform;  // unit square -> target pixels
    float alphaCutoff = 0.2f;
};

struct DrawQuad {
    static constexpr int kMaxLayers = 3;
    Affine2 transform;  // unit square (0,0 top-left of src .. 1,1 bottom-right) -> target pixels
    std::array<TextureLayer, kMaxLayers> layers{};
    int layerCount = 0;
    MaskMode maskMode = MaskMode::None;
    const MaskShape* masks = nullptr;
    int maskCount = 0;

    void AddLayer(const Texture* texture, Rect src, Color tint) {
        if (layerCount < kMaxLayers) layers[layerCount++] = {texture, src, tint};
    }
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Limits drawing to a rectangle of target pixels; nullptr lifts the limit.
    virtual void SetClipRect(const Rect* clip) = 0;
    virtual void Draw(const DrawQuad& quad) = 0;
    // The frame drawn so far (call before Present for a window).
    virtual bool ReadPixels(Image& out) = 0;
    virtual void Present() = 0;
    // Drops cached uploads of a texture that is going away.
    virtual void Forget(const Texture&) {}
};

}  // namespace engine::render
