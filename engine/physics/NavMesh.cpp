/*
 * Finds the point on the border of the walkable area nearest to a probe, by testing the edges that
 * no other selected polygon shares. Distances and normals ignore height.
 */
#include "engine/physics/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

void NavMesh::AddPolygon(std::vector<Vector3> polygon, int area) {
    _polygons.push_back({std::move(polygon), area});
}

void NavMesh::Clear() {
    _polygons.clear();
}

bool NavMesh::FindClosestEdge(Vector3 point, NavMeshHit& hit, int areaMask) const {
    hit = {};
    auto inMask = [&](const Polygon& p) { return (static_cast<unsigned>(areaMask) >> (p.area & 31)) & 1u; };
    auto same = [](Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; };
    // Neighbours may list an edge in either direction, so both are compared. A polygon left out by
    // the mask does not count, so its border with a selected one becomes a boundary.
    auto shared = [&](Vector3 a, Vector3 b, size_t self) {
        for (size_t k = 0; k < _polygons.size(); ++k) {
            if (k == self || !inMask(_polygons[k])) continue;
            const auto& q = _polygons[k].points;
            for (size_t j = 0; j < q.size(); ++j) {
                Vector3 c = q[j], d = q[(j + 1) % q.size()];
                if ((same(a, d) && same(b, c)) || (same(a, c) && same(b, d))) return true;
            }
        }
        return false;
    };
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _polygons.size(); ++i) {
        if (!inMask(_polygons[i])) continue;
        const auto& p = _polygons[i].points;
        for (size_t j = 0; j < p.size(); ++j) {
            Vector3 a = p[j], b = p[(j + 1) % p.size()];
            if (shared(a, b, i)) continue;
            Vector3 ab = b - a;
            float len2 = ab.x * ab.x + ab.z * ab.z;
            // Position along the edge, clamped to its ends. From (0, 0, 0) to (4, 0, 0) with the
            // probe at (1, 0, 3), t is 4 / 16 = 0.25, so c is (1, 0, 0) and d is 3.
            float t = len2 > 0
                          ? std::clamp(((point.x - a.x) * ab.x + (point.z - a.z) * ab.z) / len2, 0.0f, 1.0f)
                          : 0;
            Vector3 c = a + ab * t;
            float dx = point.x - c.x, dz = point.z - c.z;
            float d = std::sqrt(dx * dx + dz * dz);
            if (d >= best) continue;
            best = d;
            // On the edge itself there is no direction to the probe, so the edge's perpendicular
            // is used; its side follows the point order.
            Vector3 n = d > 0 ? Vector3{dx / d, 0, dz / d} : Vector3{-ab.z, 0, ab.x}.normalized();
            hit = {c, n, d, true};
        }
    }
    return hit.hit;
}

}  // namespace engine::physics
