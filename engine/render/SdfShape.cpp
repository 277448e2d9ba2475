/*
 * Builds shapes as functions that fill a row of signed distances, paired with a box around the
 * inside. The primitives compute distances directly, while the combining operations capture copies
 * of their operands' functions and merge the rows these produce. Intermediate rows come from a
 * per-thread stack of buffers, so nested shapes do not overwrite each other and repeated rows
 * reuse memory. Star and Heart only generate a ring of points and leave the rest to Polygon.
 */
#include "engine/render/SdfShape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::render {

namespace {

Rect Join(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The inverse squared length is stored once per edge to save a division per pixel; it is 0 for an
// edge of no length, which then acts as a point.
struct Edge {
    Vector2 a, d;  // start and direction
    float invLen2;
};

struct Scratch {
    std::vector<std::vector<float>> rows;
    size_t depth = 0;
};
thread_local Scratch t_scratch;

}  // namespace

ScratchRow::ScratchRow(int n) {
    Scratch& s = t_scratch;
    // Growing the outer list moves the inner vectors but not their heap buffers, so pointers held
    // by enclosing ScratchRows stay valid.
    if (s.depth == s.rows.size()) s.rows.emplace_back();
    std::vector<float>& row = s.rows[s.depth++];
    // Rows grow but do not shrink, and old values remain in them, so a user must write an element
    // before reading it.
    if (row.size() < static_cast<size_t>(n)) row.resize(static_cast<size_t>(n));
    data_ = row.data();
}

// Gives back the topmost row, which relies on rows being released in reverse order of creation and
// on the same thread; scoped locals ensure both.
ScratchRow::~ScratchRow() {
    --t_scratch.depth;
}

Sdf Sdf::Circle(Vector2 center, float radius) {
    return {[center, radius](float x0, float y, float ppu, int n, float* out) {
                const float dy = y - center.y;
                for (int k = 0; k < n; ++k) {
                    // Samples the pixel centre: at ppu 100 the first lies 0.005 past x0. With an
                    // infinite ppu the offset vanishes, which is how a single point is evaluated.
                    const float dx = x0 + (k + 0.5f) / ppu - center.x;
                    out[k] = std::sqrt(dx * dx + dy * dy) - radius;
                }
            },
            {center.x - radius, center.y - radius, radius * 2, radius * 2}};
}

Sdf Sdf::RoundedBox(Vector2 center, Vector2 size, float radius, float degrees) {
    // A radius above half the shorter side would turn the inner box inside out, so it is capped
    // there.
    float r = std::min(radius, std::min(size.x, size.y) * 0.5f);
    float hx = size.x * 0.5f - r, hy = size.y * 0.5f - r;
    float rad = -degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    auto fn = [=](float x0, float y, float ppu, int n, float* out) {
        const float ry = y - center.y;
        for (int k = 0; k < n; ++k) {
            const float rx = x0 + (k + 0.5f) / ppu - center.x;
            // Turns the point back by the box's angle, so the rest can work with an upright box.
            const float qx = rx * cs - ry * sn, qy = rx * sn + ry * cs;
            const float dx = std::fabs(qx) - hx, dy = std::fabs(qy) - hy;
            const float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
            // Distance to the inner box, less the radius. For size 4 by 2 and radius 0.5, a point
            // 3 to the right of the centre gives 1.5 - 0.5 = 1, and the centre gives -0.5 - 0.5 =
            // -1.
            out[k] = std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f) - r;
        }
    };
    // Bounds of the turned box.
    float ex = std::fabs(cs) * size.x * 0.5f + std::fabs(sn) * size.y * 0.5f;
    float ey = std::fabs(sn) * size.x * 0.5f + std::fabs(cs) * size.y * 0.5f;
    return {fn, {center.x - ex, center.y - ey, ex * 2, ey * 2}};
}

Sdf Sdf::Polygon(std::vector<Vector2> outer, std::vector<std::vector<Vector2>> holes) {
    // Shared, so copying the shape into composed ones does not copy the edge list.
    auto edges = std::make_shared<std::vector<Edge>>();
    Rect bounds{};
    bool first = true;
    auto addRing = [&](const std::vector<Vector2>& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
            Vector2 d = b - a;
            float l2 = d.sqrMagnitude();
            edges->push_back({a, d, l2 > 0 ? 1.0f / l2 : 0.0f});
            // The first point has to replace the empty bounds; joining with them would pull the
            // origin into the box.
            if (first) {
                bounds = {a.x, a.y, 0, 0};
                first = false;
            }
            bounds = Join(bounds, {a.x, a.y, 0, 0});
        }
    };
    // Rings with fewer than three points are skipped. With no ring left, every pixel keeps a huge
    // positive distance and counts as outside.
    if (outer.size() >= 3) addRing(outer);
    for (const auto& h : holes)
        if (h.size() >= 3) addRing(h);
    auto fn = [edges](float x0, float py, float ppu, int n, float* out) {
        ScratchRow best(n);
        for (int k = 0; k < n; ++k) best.data()[k] = 1e30f;
        // Crossings of a ray towards +x decide inside; kept as a sign per pixel.
        ScratchRow sign(n);
        for (int k = 0; k < n; ++k) sign.data()[k] = 1;
        for (const Edge& e : *edges) {
            const Vector2 b = e.a + e.d;
            // The one-sided comparison counts a vertex lying exactly on the row once, not twice.
            // It also leaves out horizontal edges, so the division below cannot be by zero.
            const bool straddles = (e.a.y > py) != (b.y > py);
            const float cross = straddles ? e.a.x + (py - e.a.y) / (b.y - e.a.y) * (b.x - e.a.x) : 0;
            const float wy = py - e.a.y;
            for (int k = 0; k < n; ++k) {
                const float px = x0 + (k + 0.5f) / ppu;
                const float wx = px - e.a.x;
                // Nearest point on the edge as a fraction of its length, clamped to the end
                // points.
                const float t = std::clamp((wx * e.d.x + wy * e.d.y) * e.invLen2, 0.0f, 1.0f);
                const float qx = wx - e.d.x * t, qy = wy - e.d.y * t;
                best.data()[k] = std::min(best[k], qx * qx + qy * qy);
                // Each crossing to the right flips the sign: one crossing leaves the pixel inside,
                // while a second one, as within a hole, puts it outside again.
                if (straddles && px < cross) sign.data()[k] = -sign[k];
            }
        }
        // Squared distances were enough for comparing, so the root is taken once per pixel.
        for (int k = 0; k < n; ++k) out[k] = std::sqrt(best[k]) * sign[k];
    };
    return {fn, bounds};
}

Sdf Sdf::Union(const Sdf& a, const Sdf& b) {
    return {[fa = a.rows, fb = b.rows](float x0, float y, float ppu, int n, float* out) {
                fa(x0, y, ppu, n, out);
                // Borrowed only after the first operand has finished, so its rows are free again
                // and the stack deepens with nesting alone.
                ScratchRow other(n);
                fb(x0, y, ppu, n, other.data());
                for (int k = 0; k < n; ++k) out[k] = std::min(out[k], other[k]);
            },
            Join(a.bounds, b.bounds)};
}

Sdf Sdf::Subtract(const Sdf& a, const Sdf& b) {
    return {[fa = a.rows, fb = b.rows](float x0, float y, float ppu, int n, float* out) {
                fa(x0, y, ppu, n, out);
                ScratchRow other(n);
                fb(x0, y, ppu, n, other.data());
                // Negating b swaps its inside and outside: at a = -2 and b = -0.5 the result is
                // 0.5, outside.
                for (int k = 0; k < n; ++k) out[k] = std::max(out[k], -other[k]);
            },
            a.bounds};
}

Sdf Sdf::Intersect(const Sdf& a, const Sdf& b) {
    float x0 = std::max(a.bounds.x, b.bounds.x), y0 = std::max(a.bounds.y, b.bounds.y);
    float x1 = std::min(a.bounds.xMax(), b.bounds.xMax()), y1 = std::min(a.bounds.yMax(), b.bounds.yMax());
    return {[fa = a.rows, fb = b.rows](float x0, float y, float ppu, int n, float* out) {
                fa(x0, y, ppu, n, out);
                ScratchRow other(n);
                fb(x0, y, ppu, n, other.data());
                // A point is inside only if both distances are negative. Operands whose boxes do
                // not meet get a box of zero width or height.
                for (int k = 0; k < n; ++k) out[k] = std::max(out[k], other[k]);
            },
            {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
}

Sdf Sdf::Offset(const Sdf& a, float amount) {
    Rect b = a.bounds;
    return {[fa = a.rows, amount](float x0, float y, float ppu, int n, float* out) {
                fa(x0, y, ppu, n, out);
                // Moves the zero line outwards: with amount 0.2, a point at distance 0.1 becomes
                // -0.1, inside.
                for (int k = 0; k < n; ++k) out[k] -= amount;
            },
            {b.x - amount, b.y - amount, std::max(0.0f, b.width + 2 * amount),
             std::max(0.0f, b.height + 2 * amount)}};
}

Sdf Sdf::Star(Vector2 center, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> ring;
    points = std::max(3, points);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner points; five points give ten vertices,
        // 36 degrees apart.
        float ang = kPi / 2 + i * kPi / points;
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        ring.push_back(center + Vector2(std::cos(ang), std::sin(ang)) * r);
    }
    return Polygon(std::move(ring));
}

Sdf Sdf::Heart(Vector2 center, float width) {
    std::vector<Vector2> ring;
    constexpr int kSteps = 96;
    // The curve is 32 wide before scaling, so dividing by 34 leaves a small margin within the
    // width.
    float s = width / 34.0f;
    for (int i = 0; i < kSteps; ++i) {
        float t = 2 * kPi * i / kSteps;
        float st = std::sin(t);
        float x = 16 * st * st * st;
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve runs from y = -17 to about 12; adding 2.5 centres it vertically.
        ring.push_back(center + Vector2(x * s, (y + 2.5f) * s));
    }
    return Polygon(std::move(ring));
}

}  // namespace engine::render
