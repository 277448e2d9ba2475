#pragma once
// Draws a frame: the main camera's sprites, sorted and masked, then the passes added on top (the
// interface canvases). Owns the back end: a window, or a software surface for headless runs.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlRenderDevice.h"

namespace engine::render {

class Camera;
class SpriteRenderer;

// Something drawn after the sprites, in the order added.
class IRenderPass {
  public:
    virtual ~IRenderPass() = default;
    virtual void Draw(RenderDevice& device) = 0;
};

struct RendererOptions {
    bool headless = true;
    int width = 1080, height = 1920;  // the headless surface
    bool vsync = true;
    std::string title = "Screw Puzzle";
    int windowWidth = 0, windowHeight = 0;  // the window's first size; 0: the largest 9:16 that fits
};

class SceneRenderer : public IFrameRenderer {
  public:
    explicit SceneRenderer(std::unique_ptr<RenderDevice> device);
    // Headless: the software device; otherwise the SDL window (throws when none can be opened).
    static std::unique_ptr<SceneRenderer> Create(const RendererOptions& options);

    void Render() override;
    bool Screenshot(const std::string& pngPath) override;
    // The frame as pixels (draws it again without presenting).
    bool Capture(Image& out);

    void AddPass(IRenderPass* pass);
    void RemovePass(IRenderPass* pass);
    RenderDevice& device() { return *device_; }
    // Number of quads drawn in the last frame.
    int quadCount() const { return quads_; }

  private:
    struct Item {
        SpriteRenderer* renderer;
        long long outer;  // group or own (layer, order)
        const void* group;
        long long inner;  // own (layer, order) inside a group
        float z;          // the block's depth (the group's, or the sprite's own)
        float ownZ;
        int seq;
    };
    struct Mask {
        MaskShape shape;
        const void* mask;
        Rect box;  // target pixels
    };
    void DrawFrame();
    void DrawSprites(Camera& camera);

    std::unique_ptr<RenderDevice> device_;
    std::vector<IRenderPass*> passes_;
    std::vector<Item> items_;
    std::vector<Mask> masks_;
    int quads_ = 0;
};

}  // namespace engine::render
