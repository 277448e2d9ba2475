/*
 * Checks the splitting of an outline with holes into convex pieces that Box2D can take as
 * polygons. CheckConvexPiece returns an empty string for a usable piece and a reason otherwise;
 * its verdict is compared with what Box2D keeps. DecomposeConvex is then judged by total area, by
 * where the pieces lie and by how thin they are. Bad input must end in a GeometryError.
 */
#include "engine/geometry/ConvexDecomposition.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::geometry;

namespace {

// Signed areas are positive for counterclockwise paths, so a clockwise piece would lower the sum
// and overlapping pieces would raise it.
float TotalArea(const std::vector<Path>& pieces) {
    float a = 0;
    for (const Path& p : pieces) a += SignedArea(p);
    return a;
}

// Corners run counterclockwise from the lower left, centred on the origin.
Path Box(float w, float h) {
    return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

}  // namespace

TEST(CheckConvexPiece, RejectsWhatBox2DWouldAbortOn) {
    struct Case {
        const char* what;
        Path piece;
        bool accepted;
    };
    // One point more than the eight Box2D allows in a polygon by default.
    Path nine = CirclePath({0, 0}, 1, 9);
    const Case cases[] = {
        {"unit square", Box(1, 1), true},
        {"octagon", CirclePath({0, 0}, 1, 8), true},
        {"nine points", nine, false},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"points 0.002 apart", {{0, 0}, {1, 0}, {1, 1}, {1.002f, 1}}, false},
        {"collinear middle point", {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}, false},
        {"clockwise", {{0, 0}, {0, 1}, {1, 0}}, false},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"dent", {{0, 0}, {1, 0}, {0.5f, 0.2f}, {1, 1}, {0, 1}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckConvexPiece(c.piece).empty(), c.accepted)
            << c.what << ": " << CheckConvexPiece(c.piece);
        if (c.accepted) {
            b2PolygonShape shape;
            std::vector<b2Vec2> v;
            for (Vector2 p : c.piece) v.push_back({p.x, p.y});
            shape.Set(v.data(), static_cast<int32>(v.size()));
            // Box2D builds its own hull and may weld or drop points; an equal count shows that it
            // kept them all.
            EXPECT_EQ(shape.m_count, static_cast<int32>(v.size())) << c.what;
        }
    }
}

TEST(DecomposeConvex, PlankWithTwoHolesKeepsItsMaterialExactly) {
    Path outline = Box(2.0f, 0.44f);
    std::vector<Path> holes{CirclePath({-0.7f, 0}, 0.18f, 10), CirclePath({0.7f, 0}, 0.18f, 12)};
    std::vector<Path> pieces = DecomposeConvex(outline, holes);

    // The absolute values make this independent of the direction in which the hole paths run.
    float expected = SignedArea(outline) - std::fabs(SignedArea(holes[0])) - std::fabs(SignedArea(holes[1]));
    EXPECT_NEAR(TotalArea(pieces), expected, 1e-4f);
    for (const Path& p : pieces) {
        EXPECT_EQ(CheckConvexPiece(p), "");
        // The mean of a convex piece's corners lies inside it, so it serves as a sample point.
        Vector2 c{};
        for (Vector2 v : p) c += v;
        c = c / static_cast<float>(p.size());
        EXPECT_FALSE(ContainsPoint(holes[0], c) || ContainsPoint(holes[1], c)) << "a piece covers a hole";
        EXPECT_TRUE(ContainsPoint(outline, c));
    }
}

TEST(DecomposeConvex, SplitEdgesLeaveNoThinSlivers) {
    // A long plank with one hole at the end: unsplit, ear clipping fans long thin triangles along
    // the plank, and a falling stick can wedge into them.
    Path outline = Box(2.4f, 0.4f);
    // The hole reaches x = 1.16, leaving 0.04 to the plank's end at 1.2 and a long solid stretch
    // on the other side.
    std::vector<Path> holes{CirclePath({1.0f, 0}, 0.16f, 10)};
    for (const Path& p : DecomposeConvex(outline, holes)) {
        float longest = 0;
        for (size_t i = 0; i < p.size(); ++i)
            longest = std::max(longest, (p[i] - p[(i + 1) % p.size()]).magnitude());
        // For a triangle this is its height over the longest side: a base of 2.4 and an area of
        // 0.0096 give 0.008, which fails.
        EXPECT_GT(2 * SignedArea(p) / longest, 0.01f) << "piece thinner than 0.01";
    }
}

TEST(DecomposeConvex, BadOutlinesAndHolesAreErrorsNotCrashes) {
    Path outline = Box(2, 0.5f);
    struct Case {
        const char* what;
        Path outline;
        std::vector<Path> holes;
    };
    // The bow tie crosses itself at (0.5, 0.5). The edge hole is centred on the outline's top side
    // at y = 0.25. The overlapping holes have centres 0.1 apart but radii that add up to 0.3.
    const Case cases[] = {
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {}},
        {"hole outside", outline, {CirclePath({3, 0}, 0.1f, 8)}},
        {"hole through the edge", outline, {CirclePath({0, 0.25f}, 0.1f, 8)}},
        {"holes overlapping", outline, {CirclePath({0, 0}, 0.15f, 8), CirclePath({0.1f, 0}, 0.15f, 8)}},
        {"two points", {{0, 0}, {1, 0}}, {}},
    };
    for (const Case& c : cases) EXPECT_THROW(DecomposeConvex(c.outline, c.holes), GeometryError) << c.what;
}
