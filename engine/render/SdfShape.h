#pragma once
// Shapes as signed distances (negative inside, in shape units), composed from a few primitives.
// The sprite factory rasterises them into anti-aliased textures a row at a time: a shape fills a
// whole scanline of distances per call, so composing shapes costs calls per row, not per pixel.

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct Sdf {
    // Fills out[k] with the distance at (x0 + (k + 0.5) / ppu, y) for k < n: the centres of a row
    // of n pixels starting at x0.
    using Rows = std::function<void(float x0, float y, float ppu, int n, float* out)>;
    Rows rows;
    Rect bounds;  // tight box of the inside, in shape units

    void Row(float x0, float y, float ppu, int n, float* out) const { rows(x0, y, ppu, n, out); }
    float operator()(Vector2 p) const {
        float d;
        rows(p.x, p.y, std::numeric_limits<float>::infinity(), 1, &d);
        return d;
    }

    static Sdf Circle(Vector2 center, float radius);
    // A box of the given size centred at center, corners rounded with radius, turned by degrees.
    static Sdf RoundedBox(Vector2 center, Vector2 size, float radius, float degrees = 0);
    // A polygon with holes; inside is decided by the even-odd rule over all rings.
    static Sdf Polygon(std::vector<Vector2> outer, std::vector<std::vector<Vector2>> holes = {});
    static Sdf Union(const Sdf& a, const Sdf& b);
    static Sdf Subtract(const Sdf& a, const Sdf& b);
    static Sdf Intersect(const Sdf& a, const Sdf& b);
    // Grows (positive) or shrinks (negative) the shape; growing also rounds convex corners.
    static Sdf Offset(const Sdf& a, float amount);
    // A regular star with the given number of points.
    static Sdf Star(Vector2 center, int points, float outerRadius, float innerRadius);
    // The classic heart curve scaled to fit a box of the given width.
    static Sdf Heart(Vector2 center, float width);
};

// A row of floats borrowed for the current scope, reused by the thread: nested users take
// different rows.
class ScratchRow {
  public:
    explicit ScratchRow(int n);
    ~ScratchRow();
    ScratchRow(const ScratchRow&) = delete;
    ScratchRow& operator=(const ScratchRow&) = delete;
    float* data() const { return data_; }
    float operator[](int k) const { return data_[k]; }

  private:
    float* data_;
};

}  // namespace engine::render
