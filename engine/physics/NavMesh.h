#pragma once
// A navigation mesh given as polygons on the ground (x-z plane, y up), with the one query the
// game's helpers use: the closest edge of the walkable area.

#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

struct NavMeshHit {
    Vector3 position;  // closest point on the boundary
    Vector3 normal;    // pointing from the edge towards the probe, in the ground plane
    float distance = 0;
    bool hit = false;
};

class NavMesh {
  public:
    // A convex or concave polygon; neighbours share edges by equal end points.
    void AddPolygon(std::vector<Vector3> polygon, int area = 0);
    void Clear();
    // Closest boundary edge (an edge of only one polygon) of the polygons whose area bit is in
    // areaMask (-1: all). False when there is no such polygon.
    bool FindClosestEdge(Vector3 point, NavMeshHit& hit, int areaMask = -1) const;

  private:
    struct Polygon {
        std::vector<Vector3> points;
        int area;
    };
    std::vector<Polygon> _polygons;
};

}  // namespace engine::physics
