#pragma once
// CPU-side RGBA pixels, premultiplied alpha, bytes in R, G, B, A order.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width < 0 ? 0 : width;
        height_ = height < 0 ? 0 : height;
        pixels_.assign(static_cast<size_t>(width_) * height_, Pixel{});
    }
    void Fill(Pixel p) { pixels_.assign(pixels_.size(), p); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    bool operator==(const Image&) const = default;

    // Writes straight-alpha PNG. Returns false (and logs to stderr) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Reads a PNG into premultiplied pixels; an empty image when the file cannot be read.
    static Image LoadPng(const std::string& path);

  private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine::render
