#pragma once
// Splits an outline with holes into convex pieces that Box2D takes as polygon fixtures.
//
// Box2D (as Debian builds it, with assertions on) aborts the process on a polygon with more
// than 8 points, points closer than 0.0025 or no area, so every piece is checked here first.
// Steps: split long outline edges (long edges leave thin slivers that snag other sticks),
// bridge each hole into the outline, ear-clip, then merge neighbouring triangles greedily into
// convex pieces of at most 8 points.

#include <span>
#include <string>
#include <vector>

#include "engine/geometry/Polygon.h"

namespace engine::geometry {

inline constexpr int kMaxPieceVertices = 8;
// Twice Box2D's weld distance, so that nothing is welded away behind our back.
inline constexpr float kMinVertexSpacing = 0.005f;
inline constexpr float kMinPieceArea = 1e-6f;

struct DecompositionOptions {
    // Outline edges longer than this are split before triangulating.
    float maxEdgeLength = 0.3f;
};

// Empty when Box2D accepts the piece as a polygon shape (counter-clockwise, convex); otherwise why not.
std::string CheckConvexPiece(std::span<const Vector2> piece);

// Throws GeometryError for an outline that crosses itself, a hole outside the outline or crossing
// another hole, or a piece that would still be rejected.
std::vector<Path> DecomposeConvex(std::span<const Vector2> outline, std::span<const Path> holes,
                                  const DecompositionOptions& options = {});

}  // namespace engine::geometry
