/*
 * Checks the catalogue of stick shapes and that its shapes survive being cut by holes. The first
 * test ties names to type numbers, the second checks each outline and its hole slots, and the last
 * runs shapes through decomposition with many hole layouts. Every resulting piece is also handed
 * to Box2D, so a change to an outline, a slot or the splitting code can show up here.
 */
#include "engine/geometry/StickShapes.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/geometry/ConvexDecomposition.h"

using namespace engine;
using namespace engine::geometry;

TEST(StickShapes, OneShapePerStickTypeWithItsName) {
    const std::pair<int, const char*> expected[] = {
        {0, "Circle"},          {2, "ThinRectangle"},
        {3, "NormalRectangle"}, {4, "ThickRectangle"},
        {5, "FiveRectangle"},   {6, "Flower"},
        {7, "Heart"},           {8, "L"},
        {9, "BoldL"},           {10, "M"},
        {11, "Plus"},           {12, "S"},
        {13, "BigSquare"},      {14, "Triangle"},
        {15, "NineRectangle"},  {16, "SevenRectangle"},
    };
    // Together with the lookups below, this means a new shape must be added to the table too.
    EXPECT_EQ(StickShapes::All().size(), std::size(expected));
    for (auto [type, name] : expected) {
        const StickShape* s = StickShapes::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->objectType, type);
        // Compares addresses: lookup by name and by type must reach the same catalogue entry.
        EXPECT_EQ(&StickShapes::Get(type), s);
    }
    EXPECT_THROW(StickShapes::Get(1), GeometryError);  // the plate's screw hole is not a stick
    EXPECT_EQ(StickShapes::Find("ScrewHole"), nullptr);
}

TEST(StickShapes, OutlinesAreCleanAndEverySlotTakesAUsualHole) {
    for (const StickShape& s : StickShapes::All()) {
        SCOPED_TRACE(std::string(s.name));
        // A positive area also means that the outline runs counterclockwise.
        EXPECT_GT(SignedArea(s.outline), 0.1f);
        EXPECT_FALSE(SelfIntersects(s.outline));
        Rect b = Bounds(s.outline);
        EXPECT_LE(std::max(b.width, b.height), 4.5f);
        EXPECT_NEAR(b.center().x, 0, 0.2f);  // the triangle sits on its centroid
        EXPECT_NEAR(b.center().y, 0, 0.2f);
        EXPECT_FALSE(s.holeSlots.empty());
        EXPECT_GE(s.maxHoleRadius, 0.16f);
        // The distance is negative inside the outline, so each slot's centre lies more than 0.18
        // from the edge.
        for (Vector2 slot : s.holeSlots) EXPECT_LT(SignedDistance(s.outline, {}, slot), -0.18f);
        // Smooth enough to rasterise: no edge longer than a plank's flat side.
        for (size_t i = 0; i < s.outline.size(); ++i) {
            EXPECT_LT((s.outline[i] - s.outline[(i + 1) % s.outline.size()]).magnitude(), 4.0f);
        }
    }
}

// Every shape, at hole sizes from small to the largest that fits, with holes one at a time and as
// many as fit taken in either order, must split into pieces Box2D accepts without welding or
// dropping a point, and keep its material.
TEST(StickShapes, EveryShapeWithHolesDecomposesIntoPiecesBox2DAccepts) {
    int configurations = 0;
    for (const StickShape& s : StickShapes::All()) {
        // The last radius is capped by the shape: a maximum of 0.17 gives 0.17, while 0.25 gives
        // 0.2.
        for (float radius : {0.12f, 0.16f, std::min(0.2f, s.maxHoleRadius)}) {
            for (int segments : {8, 10, 12}) {
                std::vector<std::vector<Vector2>> layouts;
                for (Vector2 slot : s.holeSlots) layouts.push_back({slot});
                // Slots are taken greedily, and an early one can block its neighbours, so starting
                // from the other end may give a different set.
                for (bool reversed : {false, true}) {
                    std::vector<Vector2> taken;
                    for (size_t i = 0; i < s.holeSlots.size(); ++i) {
                        // With four slots, the reversed pass visits 3, 2, 1, 0.
                        Vector2 slot = s.holeSlots[reversed ? s.holeSlots.size() - 1 - i : i];
                        if (HoleFits(slot, radius, taken)) taken.push_back(slot);
                    }
                    layouts.push_back(taken);
                }
                // The uncut shape is tested as well.
                layouts.push_back({});
                for (const auto& layout : layouts) {
                    SCOPED_TRACE(std::string(s.name) + " r=" + std::to_string(radius) + " segments=" +
                                 std::to_string(segments) + " holes=" + std::to_string(layout.size()));
                    std::vector<Path> holes;
                    float expected = SignedArea(s.outline);
                    for (Vector2 c : layout) {
                        holes.push_back(HolePath(c, radius, segments));
                        // A plain subtraction works because hole paths have positive area and
                        // HoleFits keeps the holes in a layout from overlapping.
                        expected -= SignedArea(holes.back());
                    }
                    std::vector<Path> pieces;
                    ASSERT_NO_THROW(pieces = DecomposeConvex(s.outline, holes));
                    float area = 0;
                    for (const Path& p : pieces) {
                        // Checked before Box2D sees the piece, since a bad polygon could abort the
                        // whole run; the assertion leaves the test first.
                        ASSERT_EQ(CheckConvexPiece(p), "");
                        b2PolygonShape shape;
                        std::vector<b2Vec2> v;
                        for (Vector2 q : p) v.push_back({q.x, q.y});
                        shape.Set(v.data(), static_cast<int32>(v.size()));
                        EXPECT_EQ(shape.m_count, static_cast<int32>(v.size()));
                        area += SignedArea(p);
                    }
                    // The tolerance grows with the shape, at 0.2 percent: an expected area of 1.5
                    // allows an error of 0.003.
                    EXPECT_NEAR(area, expected, 2e-3f * expected);
                    ++configurations;
                }
            }
        }
    }
    // Guards against loops that quietly run too few cases. Sixteen shapes, three radii and three
    // segment counts make 144, and even a single slot gives four layouts, so at least 576 are
    // expected.
    EXPECT_GT(configurations, 500);
}
