#pragma once
// The window back end: an SDL window with the accelerated renderer (vsync on request).
// Textures are uploaded once per version and drawn as tinted triangle pairs; sprites shown inside
// masks go through two scratch targets, since the renderer has no stencil.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// The largest size of the given width:height shape that fits inside the room (window borders
// already taken off). Never smaller than 1x1.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize FitWindow(int roomWidth, int roomHeight, int shapeWidth = 9, int shapeHeight = 16);

struct WindowOptions {
    std::string title = "Screw Puzzle";
    int width = 540;  // 0 (either): the largest 9:16 window that fits the display's usable area
    int height = 960;
    bool vsync = true;
    bool resizable = true;
};

class SdlRenderDevice : public RenderDevice {
  public:
    // Throws std::runtime_error naming SDL's reason when no window or renderer can be made.
    explicit SdlRenderDevice(const WindowOptions& options);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(Color clear) override;
    void SetClipRect(const Rect* clip) override;
    void Draw(const DrawQuad& quad) override;
    bool ReadPixels(Image& out) override;
    void Present() override;
    void Forget(const Texture& texture) override;

    // Picks up a new window size after a resize event; true when it changed.
    bool RefreshSize();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;

  private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* Acquire(const Texture& texture, int level);
    void DrawLayers(const DrawQuad& quad);
    bool EnsureScratch();
    void ApplyClip();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool hasClip_ = false;
    Rect clip_;
    std::unordered_map<uint64_t, Upload> uploads_;
    uint64_t frame_ = 0;
    SDL_Texture* scratch_[2] = {nullptr, nullptr};  // targets for drawing inside masks
    bool scratchFailed_ = false;
};

}  // namespace engine::render
