/*
 * Turns world-space hole outlines into further paths of a stick's collider, bringing each point
 * into the stick's space and then ordering the points by angle. The interpolation helper works on
 * its own and touches no collider.
 */
#include "tools/authoring/StickEditor.h"

#include <algorithm>
#include <cmath>

namespace authoring {

void StickEditor::PolygonColliderAdder(const std::vector<engine::Vector3>& points) {
    std::vector<engine::Vector2> local;
    local.reserve(points.size());
    for (const engine::Vector3& p : points) local.push_back(placement.WorldToLocal({p.x, p.y}));
    polygonCollider2D.push_back(std::move(SortPointsClockwise(local)));
}

std::vector<engine::Vector2>& StickEditor::SortPointsClockwise(std::vector<engine::Vector2>& points) {
    if (points.empty()) return points;
    engine::Vector2 centre;
    for (const engine::Vector2& p : points) centre += p;
    centre = centre / static_cast<float>(points.size());
    std::sort(points.begin(), points.end(), [centre](engine::Vector2 a, engine::Vector2 b) {
        // With y up, the corners (1,1), (-1,1), (-1,-1), (1,-1) come out as (-1,-1), (1,-1),
        // (1,1), (-1,1).
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    return points;
}

std::vector<engine::Vector2> StickEditor::AddInterpolatedPoints(const std::vector<engine::Vector2>& arr,
                                                                int interpolationCount) {
    if (interpolationCount < 1 || arr.empty()) return arr;
    std::vector<engine::Vector2> out;
    // Each gap gives its start and the inserted points, and the last point is added once: 4 points
    // with 2 in between make 3 * 3 + 1 = 10. The empty check above keeps size() - 1 from wrapping
    // round.
    out.reserve((arr.size() - 1) * static_cast<size_t>(interpolationCount + 1) + 1);
    const float steps = static_cast<float>(interpolationCount + 1);
    for (size_t i = 0; i + 1 < arr.size(); ++i) {
        const engine::Vector2 a = arr[i], b = arr[i + 1];
        out.push_back(a);
        for (int k = 1; k <= interpolationCount; ++k)
            out.push_back(a + (b - a) * (static_cast<float>(k) / steps));
    }
    out.push_back(arr.back());
    return out;
}

}  // namespace authoring
