#pragma once
// Cuts holes into a stick's polygon collider: each hole outline becomes one more path of the
// collider, in the stick's own space, so the stick's material surrounds a screw without covering it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/geometry/Polygon.h"
#include "tools/authoring/Placement2D.h"

namespace authoring {

class StickEditor {
  public:
    // The stick's polygon collider: the outline first, then one path per hole.
    std::vector<engine::geometry::Path> polygonCollider2D;
    Placement2D placement;

    // Appends `points` (world space; z is dropped) as the collider's new last path.
    void PolygonColliderAdder(const std::vector<engine::Vector3>& points);

    // Sorts in place by polar angle about the points' mean, from -180 to 180 degrees; ties in any
    // order. Returns `points`.
    static std::vector<engine::Vector2>& SortPointsClockwise(std::vector<engine::Vector2>& points);

    // For each consecutive pair a, b: a, then `interpolationCount` evenly spaced points towards b;
    // then the last point. The path is left open. Below 1 the input comes back as it is.
    static std::vector<engine::Vector2> AddInterpolatedPoints(const std::vector<engine::Vector2>& arr,
                                                              int interpolationCount);
};

}  // namespace authoring
