/*
 * Stateless helpers for closed point paths: area and orientation, containment and distance, path
 * building and thinning, and crossing tests. Loops over edges pair each point with the next modulo
 * the size, so a path must not repeat its first point at the end. The containment, area and
 * distance functions accept an empty path. Orientation matters only to SignedArea and the two
 * functions that reverse a path by its sign.
 */
#include "engine/geometry/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geometry {

// Shoelace sum, kept in double because large products nearly cancel for small shapes far from the
// origin. The unit square taken counter-clockwise sums to 2 and returns 1.
float SignedArea(std::span<const Vector2> path) {
    double a = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) {
        Vector2 p = path[i], q = path[(i + 1) % n];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(a * 0.5);
}

// A path of zero area has no orientation and is left as it is. Reversing also changes which point
// comes first.
void MakeCounterClockwise(Path& path) {
    if (SignedArea(path) < 0) std::reverse(path.begin(), path.end());
}

void MakeClockwise(Path& path) {
    if (SignedArea(path) > 0) std::reverse(path.begin(), path.end());
}

// Counts the edges crossed by a ray from p towards +x; an odd count means inside.
bool ContainsPoint(std::span<const Vector2> path, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        Vector2 a = path[i], b = path[j];
        // Taking one end with > and the other with its opposite counts a corner at the ray's
        // height once, and skips horizontal edges, which would divide by zero below.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float len2 = d.sqrMagnitude();
    // Clamping keeps the nearest point between a and b. When both coincide, t is 0 and the result
    // is the distance to a.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + d * t - p).magnitude();
}

// An empty path returns the largest float, so it never wins a minimum.
float DistanceToEdges(std::span<const Vector2> path, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0, n = path.size(); i < n; ++i)
        best = std::min(best, DistanceToSegment(p, path[i], path[(i + 1) % n]));
    return best;
}

// The size comes from the nearest edge of any path, the sign from containment alone: inside a hole
// the result is positive although p is within the outline.
float SignedDistance(std::span<const Vector2> outline, std::span<const Path> holes, Vector2 p) {
    float d = DistanceToEdges(outline, p);
    bool inMaterial = ContainsPoint(outline, p);
    for (const Path& h : holes) {
        d = std::min(d, DistanceToEdges(h, p));
        if (inMaterial && ContainsPoint(h, p)) inMaterial = false;
    }
    return inMaterial ? -d : d;
}

Rect Bounds(std::span<const Vector2> path) {
    if (path.empty()) return {};
    float x0 = path[0].x, x1 = x0, y0 = path[0].y, y1 = y0;
    for (Vector2 p : path) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Path CirclePath(Vector2 centre, float radius, int segments) {
    Path out;
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Dividing by segments while i stays below it leaves out the closing point, which would
        // repeat the first.
        double a = 2.0 * 3.14159265358979323846 * i / segments;
        out.push_back({centre.x + radius * static_cast<float>(std::cos(a)),
                       centre.y + radius * static_cast<float>(std::sin(a))});
    }
    return out;
}

Path SplitLongEdges(std::span<const Vector2> path, float maxLength) {
    Path out;
    for (size_t i = 0, n = path.size(); i < n; ++i) {
        Vector2 a = path[i], b = path[(i + 1) % n];
        out.push_back(a);
        // Rounds up so that the equal parts stay within maxLength, which must be positive: an edge
        // of 1.0 with a limit of 0.3 becomes 4 parts of 0.25.
        int pieces = static_cast<int>(std::ceil((b - a).magnitude() / maxLength));
        for (int k = 1; k < pieces; ++k)
            out.push_back(Vector2::LerpUnclamped(a, b, static_cast<float>(k) / pieces));
    }
    return out;
}

namespace {

// Marks the points to keep strictly between a and b. The end b may equal the path size, which
// stands for the first point again and closes the ring.
void DouglasPeucker(std::span<const Vector2> p, size_t a, size_t b, float tol, std::vector<char>& keep) {
    float worst = 0;
    size_t at = a;
    for (size_t i = a + 1; i < b; ++i) {
        float d = DistanceToSegment(p[i], p[a], p[b % p.size()]);
        if (d > worst) worst = d, at = i;
    }
    if (worst <= tol) return;
    keep[at] = 1;
    DouglasPeucker(p, a, at, tol, keep);
    DouglasPeucker(p, at, b, tol, keep);
}

}  // namespace

Path SimplifyPath(std::span<const Vector2> path, float tolerance) {
    size_t n = path.size();
    if (n <= 3) return Path(path.begin(), path.end());
    // Split the ring at its first point and the point farthest from it.
    size_t far = 0;
    for (size_t i = 1; i < n; ++i) {
        if ((path[i] - path[0]).sqrMagnitude() > (path[far] - path[0]).sqrMagnitude()) far = i;
    }
    std::vector<char> keep(n, 0);
    keep[0] = keep[far] = 1;
    DouglasPeucker(path, 0, far, tolerance, keep);
    DouglasPeucker(path, far, n, tolerance, keep);
    Path out;
    for (size_t i = 0; i < n; ++i) {
        if (keep[i]) out.push_back(path[i]);
    }
    // A tolerance large enough to flatten the ring would leave two points, so the whole input is
    // returned instead.
    if (out.size() < 3) return Path(path.begin(), path.end());
    return out;
}

static float Orient(Vector2 a, Vector2 b, Vector2 c) {
    return Vector2::Cross(b - a, c - a);
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Orient(c, d, a), d2 = Orient(c, d, b), d3 = Orient(a, b, c), d4 = Orient(a, b, d);
    // Strict signs on both sides: an end lying on the other segment, or two segments on one line,
    // gives a zero and no crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersects(std::span<const Vector2> path) {
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the adjacent edge, which shares a corner with edge i.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(path[i], path[(i + 1) % n], path[j], path[(j + 1) % n])) return true;
        }
    }
    return false;
}

}  // namespace engine::geometry
