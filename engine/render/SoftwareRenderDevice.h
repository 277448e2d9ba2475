#pragma once
// Rasterises quads on the CPU into an image: the headless back end. The same inputs give the
// same bytes on every run, which is what the golden-image tests rely on.

#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine::render {

class SoftwareRenderDevice : public RenderDevice {
  public:
    SoftwareRenderDevice(int width, int height);

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    void Resize(int width, int height);
    void BeginFrame(Color clear) override;
    void SetClipRect(const Rect* clip) override;
    void Draw(const DrawQuad& quad) override;
    bool ReadPixels(Image& out) override;
    void Present() override {}

    const Image& target() const { return target_; }

  private:
    static constexpr int kMaxMasks = 16;
    bool MaskCovers(const DrawQuad& quad, const Affine2* inverses, float px, float py) const;

    Image target_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace engine::render
