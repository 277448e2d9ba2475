/*
 * Holds an image that is either given at once or made on first read, and derives smaller copies
 * from it for reduced drawing. Both constructors fix the size and take a fresh id, so neither
 * needs the pixels to exist. Reading through image() runs Make once under a lock; Level calls it
 * before halving. SetImage replaces the pixels, drops the halved copies and raises the version.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine::render {

namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(Image image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), id_(g_nextTextureId.fetch_add(1)) {
    width_ = image_.width();
    height_ = image_.height();
}

Texture::Texture(int width, int height, std::function<Image()> make, std::string name)
    : width_(width),
      height_(height),
      make_(std::move(make)),
      name_(std::move(name)),
      id_(g_nextTextureId.fetch_add(1)) {
    // An empty `make` counts as already made, so Make never calls an empty function.
    made_.store(!make_, std::memory_order_release);
}

void Texture::Make() const {
    std::lock_guard guard(makeLock_);
    // A thread that waited for the lock finds the work done and leaves. `make_` must not read this
    // same texture, because the lock is not recursive.
    if (made_.load(std::memory_order_relaxed)) return;
    image_ = make_();
    // Frees whatever the function captured, which is not needed after the single call.
    make_ = nullptr;
    if (image_.width() != width_ || image_.height() != height_) image_.Resize(width_, height_);
    made_.store(true, std::memory_order_release);
}

void Texture::SetImage(Image image) {
    {
        std::lock_guard guard(makeLock_);
        image_ = std::move(image);
        // A maker that has not run yet is dropped, so it cannot overwrite the new pixels later.
        make_ = nullptr;
        made_.store(true, std::memory_order_release);
    }
    width_ = image_.width();
    height_ = image_.height();
    levels_.clear();
    ++version_;
}

const Image& Texture::Level(int level) const {
    image();
    if (level <= 0 || image_.width() <= 1 || image_.height() <= 1) return image_;
    // Builds only the levels still lacking: 5x4 gives 3x2, then 2x1, and stops there, so level 9
    // returns the 2x1 image.
    while (static_cast<int>(levels_.size()) < level) {
        const Image& src = levels_.empty() ? image_ : levels_.back();
        if (src.width() <= 1 || src.height() <= 1) break;
        // A 2x2 box filter of premultiplied pixels; odd edges repeat their last texel.
        Image dst((src.width() + 1) / 2, (src.height() + 1) / 2);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) {
                int x0 = 2 * x, y0 = 2 * y, x1 = std::min(x0 + 1, src.width() - 1),
                    y1 = std::min(y0 + 1, src.height() - 1);
                const Pixel &a = src.at(x0, y0), &b = src.at(x1, y0), &c = src.at(x0, y1),
                            &d = src.at(x1, y1);
                // Adding 2 rounds the average to the nearest value.
                dst.at(x, y) = {static_cast<uint8_t>((a.r + b.r + c.r + d.r + 2) / 4),
                                static_cast<uint8_t>((a.g + b.g + c.g + d.g + 2) / 4),
                                static_cast<uint8_t>((a.b + b.b + c.b + d.b + 2) / 4),
                                static_cast<uint8_t>((a.a + b.a + c.a + d.a + 2) / 4)};
            }
        // Appended last because `src` may refer to an element of this vector, which growing can
        // move.
        levels_.push_back(std::move(dst));
    }
    return levels_.empty() ? image_ : levels_[std::min<size_t>(level, levels_.size()) - 1];
}

// Each level halves the ratio: 1.4 stays at level 0, and 4 drops to 2 and then 1, giving level 2.
// Level 8 is the limit.
int Texture::LevelFor(float texelsPerPixel) {
    int level = 0;
    // Bilinear filtering holds up to about 1.5 texels per pixel before it starts to sparkle.
    while (texelsPerPixel >= 1.5f && level < 8) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        Image img(1, 1);
        img.Fill({255, 255, 255, 255});
        return std::make_shared<Texture>(std::move(img), "white");
    }();
    return white;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                            std::string name) {
    auto s = std::make_shared<Sprite>();
    // The size is read before the pointer is moved away, and reading it does not make a deferred
    // image. The texture must not be null.
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

}  // namespace engine::render
