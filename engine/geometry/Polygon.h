#pragma once
// Plain polygon maths on closed paths of 2D points (the last point joins the first).

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

using Path = std::vector<Vector2>;

// Raised for geometry that cannot become colliders; the text says what is wrong.
class GeometryError : public std::runtime_error {
  public:
    explicit GeometryError(const std::string& what) : std::runtime_error(what) {}
};

// Positive for counter-clockwise paths.
float SignedArea(std::span<const Vector2> path);
void MakeCounterClockwise(Path& path);
void MakeClockwise(Path& path);

// Even-odd test; points on an edge may go either way.
bool ContainsPoint(std::span<const Vector2> path, Vector2 p);

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b);
float DistanceToEdges(std::span<const Vector2> path, Vector2 p);

// Signed distance to a shape made of an outline minus holes: negative inside the material.
// The sprite factory rasterises sticks from this.
float SignedDistance(std::span<const Vector2> outline, std::span<const Path> holes, Vector2 p);

Rect Bounds(std::span<const Vector2> path);

// Counter-clockwise circle of `segments` points, the first on the +x axis.
Path CirclePath(Vector2 centre, float radius, int segments);

// Inserts points so that no edge is longer than maxLength.
Path SplitLongEdges(std::span<const Vector2> path, float maxLength);

// Drops points that lie within `tolerance` of the line through their kept neighbours
// (Douglas-Peucker on the closed path). Keeps at least three points.
Path SimplifyPath(std::span<const Vector2> path, float tolerance);

// True when two edges of the path cross or touch away from their shared corners.
bool SelfIntersects(std::span<const Vector2> path);

// Proper intersection of segments ab and cd (touching at an end does not count).
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

}  // namespace engine::geometry
