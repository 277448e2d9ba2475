/*
 * Builds a fixed table of stick outlines with the slots where holes may go, and answers lookups in
 * it. Arc is the base of the rounded outlines: Stadium, Filleted and Stroke string arcs together,
 * while Heart and Flower sample a formula. Build passes each outline and its slots to Make, which
 * works out the largest hole radius the rim allows. The table is created on the first call to All,
 * and both Find functions and Get go through it. HoleFits adds the one check that depends on holes
 * already placed.
 */
#include "engine/geometry/StickShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::geometry {
namespace {

constexpr double kTau = 6.283185307179586;

// Steps evenly from one angle to the other, clockwise when to is below from. With includeEnd it
// adds segments + 1 points; without it the end is left to whatever follows, so that no point is
// doubled.
void Arc(Path& out, Vector2 c, float r, double from, double to, int segments, bool includeEnd) {
    for (int i = 0; i <= segments; ++i) {
        if (i == segments && !includeEnd) break;
        double a = from + (to - from) * i / segments;
        out.push_back({c.x + r * static_cast<float>(std::cos(a)), c.y + r * static_cast<float>(std::sin(a))});
    }
}

// A plank with round ends, lying along x.
Path Stadium(float length, float width) {
    // The length includes the caps, so it must not be less than the width. For 1.6 by 0.38, r is
    // 0.19 and the cap centres lie at x = -0.61 and 0.61. The straight sides are simply the gaps
    // between the two arcs.
    float r = width / 2, h = length / 2 - r;
    Path p;
    Arc(p, {h, 0}, r, -kTau / 4, kTau / 4, 12, true);
    Arc(p, {-h, 0}, r, kTau / 4, 3 * kTau / 4, 12, true);
    return p;
}

// Rounds the convex corners of a counter-clockwise polygon; concave corners stay sharp.
Path Filleted(const Path& corners, float radius, int segments) {
    Path out;
    size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = corners[(i + n - 1) % n], b = corners[i], c = corners[(i + 1) % n];
        // A cross product of 0 or less means an inward or straight corner. A straight one has to
        // be skipped, as it has no bisector to put a centre on.
        if (Vector2::Cross(b - a, c - b) <= 0) {
            out.push_back(b);
            continue;
        }
        Vector2 u = (a - b).normalized(), v = (c - b).normalized();
        // Half the angle between the two edges. The clamp matters because rounding can push the
        // dot product of unit vectors past 1, where acos gives NaN.
        float half = std::acos(std::clamp(Vector2::Dot(u, v), -1.0f, 1.0f)) / 2;
        // Distance from the corner to where the arc meets each edge: equal to the radius at a
        // right angle, about 1.73 times it at 60 degrees. Nothing limits it, so every edge must be
        // long enough for the cuts at both its ends.
        float d = radius / std::tan(half);
        Vector2 centre = b + (u + v).normalized() * (radius / std::sin(half));
        Vector2 t1 = b + u * d, t2 = b + v * d;
        double a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
        // atan2 wraps at half a turn, so a2 can come out below a1 and the arc would run backwards
        // round the centre. At the lower left corner of a rectangle, 180 and -90 degrees become
        // 180 and 270.
        double a2 = std::atan2(t2.y - centre.y, t2.x - centre.x);
        while (a2 < a1) a2 += kTau;
        Arc(out, centre, radius, a1, a2, segments, true);
    }
    return out;
}

Path RoundedRect(float w, float h, float r) {
    // Corners are listed counter-clockwise, as Filleted needs. Each becomes 6 points, 24 in all.
    return Filleted({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, r, 5);
}

// Outline of a stroke of the given width along an open centre line, with round caps.
Path Stroke(const Path& line, float width) {
    float r = width / 2;
    size_t n = line.size();
    // Unit vector to the left of the line, taken from the neighbours on both sides so that the
    // stroke bends evenly; at the ends only one neighbour exists. The line needs at least two
    // distinct points.
    auto normal = [&](size_t i) {
        Vector2 d = line[std::min(i + 1, n - 1)] - line[i > 0 ? i - 1 : 0];
        return Vector2{-d.y, d.x}.normalized();
    };
    Path out;
    for (size_t i = 0; i < n; ++i) out.push_back(line[i] - normal(i) * r);  // right side, forwards
    Vector2 ne = normal(n - 1);
    // The cap starts on the right side and turns counter-clockwise through the line's direction to
    // the left side, so it bulges outwards. Its end point is left out because the left side begins
    // there.
    double end = std::atan2(-ne.y, -ne.x);
    Arc(out, line[n - 1], r, end, end + kTau / 2, 10, false);
    for (size_t i = n; i-- > 0;) out.push_back(line[i] + normal(i) * r);  // left side, backwards
    Vector2 ns = normal(0);
    double start = std::atan2(ns.y, ns.x);
    Arc(out, line[0], r, start, start + kTau / 2, 10, false);
    // Index n is the first point after the n points of the right side. The erase has to come after
    // all the appends or at least not before the cap exists.
    out.erase(out.begin() + static_cast<long>(n));  // the cap's first point repeats the side's last
    return out;
}

// Radius of the two bowls of the S's centre line.
constexpr float kSBowl = 0.36f;

Path SLine() {
    Path line;
    const float R = kSBowl;
    // The upper bowl runs counter-clockwise from 30 to 270 degrees and ends at the origin. The
    // lower one starts there at 90 and runs clockwise to -150, so both head towards +x at the
    // joint and the line has no kink.
    Arc(line, {0, R}, R, kTau / 12, 3 * kTau / 4, 20, true);
    Path lower;
    Arc(lower, {0, -R}, R, kTau / 4, -5 * kTau / 12, 20, true);
    // Skips the lower bowl's first point, which is the origin again; a repeated point would upset
    // the normals in Stroke.
    line.insert(line.end(), lower.begin() + 1, lower.end());
    return line;
}

Path Heart() {
    Path p;
    const int n = 72;
    const float s = 0.045f;
    for (int i = 0; i < n; ++i) {
        double t = kTau * i / n;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The shift by 2.5 moves the heart up before scaling. Half its width is 16 * 0.045 = 0.72.
        p.push_back({static_cast<float>(x * s), static_cast<float>((y + 2.5) * s)});
    }
    // The formula starts at the notch and goes right and down, which is clockwise, so the points
    // are reversed.
    MakeCounterClockwise(p);
    return p;
}

Path Flower() {
    Path p;
    const int n = 90;
    for (int i = 0; i < n; ++i) {
        double t = kTau / 4 + kTau * i / n;
        // The radius swings between 0.50 and 0.74 five times per turn. Subtracting the starting
        // angle puts a petal tip straight up, in line with the ring of slots that Build starts at
        // the same angle.
        double r = 0.62 + 0.12 * std::cos(5 * (t - kTau / 4));
        p.push_back({static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))});
    }
    return p;
}

std::vector<Vector2> Ring(int count, float radius, double firstAngle) {
    std::vector<Vector2> out;
    for (int i = 0; i < count; ++i) {
        double a = firstAngle + kTau * i / count;
        out.push_back({radius * static_cast<float>(std::cos(a)), radius * static_cast<float>(std::sin(a))});
    }
    return out;
}

std::vector<Vector2> Row(int count, float spacing) {
    std::vector<Vector2> out;
    // Centred on the origin: 3 slots at 0.61 give -0.61, 0 and 0.61, and an even count leaves the
    // middle free.
    for (int i = 0; i < count; ++i) out.push_back({(i - (count - 1) / 2.0f) * spacing, 0});
    return out;
}

StickShape Make(int type, std::string_view name, Path outline, std::vector<Vector2> slots) {
    StickShape s{type, name, std::move(outline), std::move(slots), 0};
    float best = 1e9f;
    // Reads s.outline because the parameter has already been moved from. The distance has no sign,
    // so slots must lie inside the outline. In ThinRectangle the middle slot is 0.19 from the
    // sides, but the flat segments of the caps pass about 0.188 from the end slots and decide the
    // result.
    for (Vector2 slot : s.holeSlots) best = std::min(best, DistanceToEdges(s.outline, slot) - kMinHoleRim);
    s.maxHoleRadius = best;
    return s;
}

std::vector<StickShape> Build() {
    std::vector<StickShape> all;
    std::vector<Vector2> circleSlots{{0, 0}};
    for (Vector2 p : Ring(3, 0.32f, kTau / 4)) circleSlots.push_back(p);
    all.push_back(Make(0, "Circle", CirclePath({0, 0}, 0.6f, 48), circleSlots));
    all.push_back(Make(2, "ThinRectangle", Stadium(1.6f, 0.38f), Row(3, 0.61f)));
    all.push_back(Make(3, "NormalRectangle", Stadium(2.0f, 0.44f), Row(3, 0.78f)));
    all.push_back(Make(4, "ThickRectangle", RoundedRect(2.0f, 0.6f, 0.14f), Row(3, 0.7f)));
    all.push_back(Make(5, "FiveRectangle", Stadium(2.4f, 0.44f), Row(5, 0.49f)));
    std::vector<Vector2> flowerSlots{{0, 0}};
    for (Vector2 p : Ring(5, 0.42f, kTau / 4)) flowerSlots.push_back(p);
    all.push_back(Make(6, "Flower", Flower(), flowerSlots));
    all.push_back(Make(7, "Heart", Heart(), {{-0.3f, 0.18f}, {0.3f, 0.18f}, {0, -0.2f}}));
    all.push_back(Make(
        8, "L",
        Filleted(
            {{-0.5f, -0.8f}, {0.6f, -0.8f}, {0.6f, -0.36f}, {-0.06f, -0.36f}, {-0.06f, 0.8f}, {-0.5f, 0.8f}},
            0.1f, 4),
        {{-0.28f, 0.56f}, {-0.28f, 0.06f}, {-0.28f, -0.58f}, {0.36f, -0.58f}}));
    all.push_back(Make(
        9, "BoldL",
        Filleted(
            {{-0.6f, -0.8f}, {0.7f, -0.8f}, {0.7f, -0.16f}, {0.04f, -0.16f}, {0.04f, 0.8f}, {-0.6f, 0.8f}},
            0.12f, 4),
        {{-0.28f, 0.48f}, {-0.28f, -0.48f}, {0.38f, -0.48f}}));
    all.push_back(Make(10, "M",
                       Filleted({{-0.9f, -0.75f},
                                 {-0.46f, -0.75f},
                                 {-0.46f, 0.05f},
                                 {0, -0.42f},
                                 {0.46f, 0.05f},
                                 {0.46f, -0.75f},
                                 {0.9f, -0.75f},
                                 {0.9f, 0.75f},
                                 {0.5f, 0.75f},
                                 {0, 0.22f},
                                 {-0.5f, 0.75f},
                                 {-0.9f, 0.75f}},
                                0.08f, 4),
                       {{-0.68f, -0.52f}, {0.68f, -0.52f}, {-0.68f, 0.52f}, {0.68f, 0.52f}, {0, -0.1f}}));
    all.push_back(Make(11, "Plus",
                       Filleted({{-0.22f, -0.75f},
                                 {0.22f, -0.75f},
                                 {0.22f, -0.22f},
                                 {0.75f, -0.22f},
                                 {0.75f, 0.22f},
                                 {0.22f, 0.22f},
                                 {0.22f, 0.75f},
                                 {-0.22f, 0.75f},
                                 {-0.22f, 0.22f},
                                 {-0.75f, 0.22f},
                                 {-0.75f, -0.22f},
                                 {-0.22f, -0.22f}},
                                0.08f, 4),
                       {{0, 0}, {0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}}));
    Path s = SLine();
    // All four slots lie on the centre line: its two ends and the leftmost and rightmost points of
    // the bowls. Moving them off it would lower maxHoleRadius.
    all.push_back(
        Make(12, "S", Stroke(s, 0.44f), {s.front(), s.back(), {-kSBowl, kSBowl}, {kSBowl, -kSBowl}}));
    all.push_back(Make(13, "BigSquare", RoundedRect(1.3f, 1.3f, 0.16f),
                       {{0, 0}, {-0.36f, 0.36f}, {0.36f, 0.36f}, {0.36f, -0.36f}, {-0.36f, -0.36f}}));
    // Distance from the centre to a corner of an equilateral triangle with sides of 1.7, about
    // 0.98 before the corners are rounded.
    const float R = 1.7f / std::sqrt(3.0f);
    std::vector<Vector2> triSlots{{0, 0}};
    for (Vector2 p : Ring(3, 0.5f, kTau / 4)) triSlots.push_back(p);
    Path tri;
    for (Vector2 p : Ring(3, R, kTau / 4)) tri.push_back(p);
    all.push_back(Make(14, "Triangle", Filleted(tri, 0.12f, 6), triSlots));
    all.push_back(Make(15, "NineRectangle", Stadium(4.36f, 0.44f), Row(9, 0.49f)));
    all.push_back(Make(16, "SevenRectangle", Stadium(3.38f, 0.44f), Row(7, 0.49f)));
    return all;
}

}  // namespace

std::span<const StickShape> StickShapes::All() {
    // Built once, on first use, and never changed, so the span and the pointers and references
    // handed out by the lookups stay valid until the program's static objects are destroyed.
    static const std::vector<StickShape> shapes = Build();
    return shapes;
}

// Returns null for an unknown type, such as 1; Get throws instead.
const StickShape* StickShapes::Find(int objectType) {
    for (const StickShape& s : All()) {
        if (s.objectType == objectType) return &s;
    }
    return nullptr;
}

// The name must match exactly, including case.
const StickShape* StickShapes::Find(std::string_view name) {
    for (const StickShape& s : All()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const StickShape& StickShapes::Get(int objectType) {
    if (const StickShape* s = Find(objectType)) return *s;
    throw GeometryError("object type " + std::to_string(objectType) + " has no stick shape");
}

// The path is counter-clockwise; DecomposeConvex reverses holes itself, so callers need not.
Path HolePath(Vector2 centre, float radius, int segments) {
    return CirclePath(centre, radius, segments);
}

// Assumes the holes in taken have the same radius as the new one: two radii plus the rim must fit
// between centres, and an exact fit is accepted. The outline is not looked at here; that limit is
// maxHoleRadius.
bool HoleFits(Vector2 slot, float radius, std::span<const Vector2> taken) {
    for (Vector2 t : taken) {
        if ((t - slot).magnitude() < 2 * radius + kMinHoleRim) return false;
    }
    return true;
}

}  // namespace engine::geometry
