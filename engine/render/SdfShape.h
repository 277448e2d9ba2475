#pragma once
// Shapes as signed distances (negative inside, in shape units), composed from a few primitives.
// The sprite factory rasterises them into anti-aliased textures.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct Sdf {
    std::function<float(Vector2)> distance;
    Rect bounds;  // tight box of the inside, in shape units

    float operator()(Vector2 p) const { return distance(p); }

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

}  // namespace engine::render
