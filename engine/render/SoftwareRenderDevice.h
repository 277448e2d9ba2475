#pragma once
// Rasterises quads on the CPU into an image: the headless back end. Draws are recorded and
// rasterised when the frame is read or presented, in horizontal bands on several threads; every
// pixel still sees the quads in the order drawn, so the same inputs give the same bytes on every
// run and with any number of threads, which is what the golden-image tests rely on.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine::render {

class SoftwareRenderDevice : public RenderDevice {
  public:
    SoftwareRenderDevice(int width, int height);
    ~SoftwareRenderDevice() override;
    SoftwareRenderDevice(const SoftwareRenderDevice&) = delete;
    SoftwareRenderDevice& operator=(const SoftwareRenderDevice&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height);
    void BeginFrame(Color clear) override;
    void SetClipRect(const Rect* clip) override;
    void Draw(const DrawQuad& quad) override;
    bool ReadPixels(Image& out) override;
    void Present() override { Flush(); }

    // Threads used to rasterise (1 draws on the calling thread).
    void SetThreadCount(int threads);
    const Image& target() {
        Flush();
        Allocate();
        return target_;
    }

    struct Sampler {
        const Pixel* pixels = nullptr;
        int stride = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive texel bounds
        float sx = 0, sy = 0, sw = 0, sh = 0;
        int32_t dS = 0, dT = 0;                           // texel step per target pixel, 16.16
        uint32_t tr = 256, tg = 256, tb = 256, ta = 256;  // premultiplied tint, 0..256
        uint32_t sr = 0, sg = 0, sb = 0, sa = 0;          // a solid layer's colour, 0..255
        bool solid = false;
        bool shared = false;  // samples the same texels as the layer before (another texture)
    };
    struct Mask {
        const Image* image = nullptr;
        Rect src;
        Affine2 inverse;
        float cutoff = 0;
    };
    struct Prepared {
        Affine2 inverse;
        int x0, x1, y0, y1;
        bool axisAligned;
        MaskMode maskMode;
        int layerCount;
        Sampler layers[DrawQuad::kMaxLayers];
        int maskStart, maskCount;
    };

  private:
    // The pixels and the helper threads come with the first frame drawn: a headless run that never
    // draws pays for neither.
    void Allocate();
    void StartWorkers();
    void Flush();
    void RasteriseBand(int rowStart, int rowEnd);
    template <int N>
    void ShadeRow(const Prepared& q, const int32_t* S, const int32_t* T, int base, int xs, int xe, float py,
                  Pixel* row) const;
    bool MaskCovers(const Prepared& q, float px, float py) const;

    Image target_;
    int width_ = 0, height_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    int threads_ = 1;
    std::vector<Prepared> pending_;
    // Helpers that rasterise their strips of every flushed frame, kept for the device's life so a
    // frame starts no thread and allocates nothing.
    void Work(uint64_t seen);
    void RasteriseStrips();
    void StopWorkers();
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;
    int active_ = 0;     // helpers drawing the open frame
    bool open_ = false;  // a frame is being rasterised
    bool stop_ = false;
    alignas(64) std::atomic<int> nextStrip_{0};
    Pixel clear_;
    bool clearPending_ = false;
    std::vector<Mask> masks_;
};

}  // namespace engine::render
