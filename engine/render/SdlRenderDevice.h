#pragma once
// The window back end: an SDL window with the accelerated renderer (vsync on request).
// Textures are uploaded once per version and drawn as tinted triangle pairs; sprites shown inside
// masks go through two scratch targets, since the renderer has no stencil.
//
// Where the X server renders nothing directly (no DRI2 or DRI3: a virtual or remote display, where
// GL would be a software rasteriser that takes longer to load than the game), frames are drawn by
// the game's own software back end and copied into the window's surface instead; SCREW_RENDERER=gpu
// or =software picks either way whatever the display.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::render {

// The largest size of the given width:height shape that fits inside the room (window borders
// already taken off). Never smaller than 1x1.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize FitWindow(int roomWidth, int roomHeight, int shapeWidth = 9, int shapeHeight = 16);

class SoftwareRenderDevice;

// The frame's RGBA bytes into a surface of any pixel format, opaque; the part both cover.
void CopyToSurface(const Image& frame, SDL_Surface& surface);

enum class WindowDrawing { Automatic, Gpu, Software };

struct WindowOptions {
    std::string title = "Screw Puzzle";
    int width = 540;  // 0 (either): the largest 9:16 window that fits the display's usable area
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    // Automatic: the SCREW_RENDERER variable's choice, else the GPU unless the display has none.
    WindowDrawing drawing = WindowDrawing::Automatic;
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
    // SDL's renderer on the window: the one everything is drawn with, or, when frames are drawn
    // in software, SDL's own software renderer on the window's surface, for overlays.
    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;
    bool drawsInSoftware() const { return software_ != nullptr; }
    // What is drawn next through renderer() goes over the frame drawn so far.
    void BeginOverlay();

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
    bool ChooseSoftware(WindowDrawing drawing) const;
    void ShowSoftwareFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool hasClip_ = false;
    Rect clip_;
    std::unordered_map<uint64_t, Upload> uploads_;
    uint64_t frame_ = 0;
    SDL_Texture* scratch_[2] = {nullptr, nullptr};  // targets for drawing inside masks
    bool scratchFailed_ = false;
    std::unique_ptr<SoftwareRenderDevice> software_;  // draws the frames when the GPU is not used
    bool frameShown_ = false;                         // this frame is on the window's surface already
};

}  // namespace engine::render
