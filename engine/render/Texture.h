#pragma once
// A texture is an image the back ends may upload; the id and version let them cache uploads.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine::render {

class Texture {
  public:
    explicit Texture(Image image, std::string name = {});
    // Pixels made the first time somebody reads them: a run that never draws never makes them.
    // `make` must give an image of the stated size.
    Texture(int width, int height, std::function<Image()> make, std::string name = {});

    const Image& image() const {
        if (!made_.load(std::memory_order_acquire)) Make();
        return image_;
    }
    bool made() const { return made_.load(std::memory_order_acquire); }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // Replaces the pixels; back ends re-upload on the next draw.
    void SetImage(Image image);

    // Halved copies for drawing far smaller than the texture (level 0 is the image itself); built on
    // first use from the main thread. A level past the smallest gives the smallest.
    const Image& Level(int level) const;
    // The level whose texels are closest to one per target pixel, for this many texels per pixel.
    static int LevelFor(float texelsPerPixel);

    // A 1x1 opaque white texture, for solid quads.
    static const std::shared_ptr<Texture>& White();

  private:
    void Make() const;

    mutable Image image_;
    int width_ = 0, height_ = 0;
    mutable std::function<Image()> make_;
    mutable std::mutex makeLock_;
    mutable std::atomic<bool> made_{true};
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable std::vector<Image> levels_;  // levels 1..n
};

// A region of a texture placed in the world: the pivot is normalised in the rect (0,0 bottom-left),
// border is the nine-slice margin in pixels (left, bottom, right, top).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    std::string name;

    Vector2 sizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                               std::string name = {});
};

}  // namespace engine::render
