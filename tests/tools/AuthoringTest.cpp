/*
 * Checks the geometry behind the level authoring tools against points worked out by hand. The
 * outline tests cover adding points along a shape, sorting points by angle and carrying a hole
 * into a stick's local space. The snapping tests cover which hole a dragged object jumps to and
 * when it stays put. Results that pass through a rotation or a division are compared with a small
 * tolerance, while the snapping results must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/authoring/CircleEditor.h"
#include "tools/authoring/SetStickProviderSpriteMask.h"
#include "tools/authoring/Snapping.h"
#include "tools/authoring/StickEditor.h"

using authoring::CircleEditor;
using authoring::StickEditor;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance is absolute and applies to each axis by itself.
void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// Order matters as well as position. The size check leaves only this helper on a mismatch, which
// keeps the loop in range while the calling test carries on.
void ExpectPoints(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], want[i]);
}

}  // namespace

// The count is per segment, so a segment is cut into count + 1 equal parts: length 3 with 2 points
// gives steps of 1. A zero or negative count, or a single point, returns the input unchanged.
TEST(StickEditorTest, AddInterpolatedPoints) {
    struct Case {
        std::vector<Vector2> in;
        int count;
        std::vector<Vector2> want;
    } cases[] = {
        {{{0, 0}, {3, 0}}, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        // Two segments, one point in each; nothing between the last point and the first.
        {{{0, 0}, {2, 0}, {2, 4}}, 1, {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 4}}},
        {{{0, 0}, {3, 0}}, 0, {{0, 0}, {3, 0}}},
        {{{0, 0}, {3, 0}}, -4, {{0, 0}, {3, 0}}},
        {{{5, 5}}, 3, {{5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ExpectPoints(StickEditor::AddInterpolatedPoints(c.in, c.count), c.want);
    }
}

TEST(StickEditorTest, SortPointsClockwiseOrdersByAngleAboutTheMean) {
    // Mean (1, 1): angles -135, -45, 45, 135 degrees.
    std::vector<Vector2> points{{2, 2}, {0, 0}, {0, 2}, {2, 0}};
    // Sorts in place and returns the same vector, so points itself holds the result. With y
    // pointing up, the rising angles run counter-clockwise.
    std::vector<Vector2>& sorted = StickEditor::SortPointsClockwise(points);
    EXPECT_EQ(&sorted, &points);
    ExpectPoints(points, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
}

TEST(StickEditorTest, PolygonColliderAdderAppendsTheHoleInLocalSpace) {
    StickEditor stick;
    // Going to local space takes off the position, turns back by 90 degrees and halves. World
    // (0.8, 3.2) becomes (-0.2, 1.2), then (1.2, 0.2), then (0.6, 0.1); the z of 7 plays no part.
    stick.placement = {{1, 2}, 90, {2, 2}};
    stick.polygonCollider2D.push_back({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // A square around world (1, 3), which is local (0.5, 0) in the turned, doubled stick.
    stick.PolygonColliderAdder({{0.8f, 3.2f, 7}, {0.8f, 2.8f, 7}, {1.2f, 2.8f, 7}, {1.2f, 3.2f, 7}});
    ASSERT_EQ(stick.polygonCollider2D.size(), 2u);
    // Sorted by angle about its centre: -135, -45, 45, 135 degrees.
    ExpectPoints(stick.polygonCollider2D[1], {{0.4f, -0.1f}, {0.6f, -0.1f}, {0.6f, 0.1f}, {0.4f, 0.1f}});
}

// Setting adds only the position, so (1, 0) lands on (4, 4). Getting applies scale, turn and move:
// (1, 0) becomes (2, 0), then (0, 2), then (3, 6). Both write a z of 0.
TEST(CircleEditorTest, SetMovesOnlyWhileGetUsesTheWholePlacement) {
    CircleEditor hole;
    hole.spriteVertices = {{1, 0}, {0, 1}};
    hole.position = {3, 4, 9};
    hole.spriteRenderer = {{3, 4}, 90, {2, 2}};
    hole.SetBoundsArray();
    ASSERT_EQ(hole.boundList.size(), 2u);
    EXPECT_EQ(hole.boundList[0], (Vector3{4, 4, 0}));
    EXPECT_EQ(hole.boundList[1], (Vector3{3, 5, 0}));
    // Overwrites boundList and returns a reference to it, so the values from SetBoundsArray have
    // to be checked before this call.
    const auto& world = hole.GetBoundsArray();
    EXPECT_EQ(&world, &hole.boundList);
    ExpectNear({world[0].x, world[0].y}, {3, 6});
    ExpectNear({world[1].x, world[1].y}, {1, 4});
    EXPECT_EQ(world[1].z, 0);
}

// The last case is about 0.11 away, the root of 0.1² + 0.05², and still snaps, so the default
// distance lies between that and 0.2.
TEST(SnappingTest, StickHoleSnapsOnlyWithinSnapDistance) {
    const std::vector<Vector2> plate{{0, 0}, {2, 0}};
    struct Case {
        Vector3 hole;
        Vector3 want;
    } cases[] = {
        {{0.2f, 0, 5}, {0.2f, 0, 5}},  // 0.2 away: stays
        {{0.1f, 0, 5}, {0, 0, 5}},     // 0.1 away: jumps, z kept
        {{1.9f, 0.05f, -1}, {2, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole.x);
        EXPECT_EQ(authoring::HoleInStickSnap::Snap(c.hole, plate), c.want);
    }
    // A wider distance of 0.25 catches the hole that stayed put above; with no plate holes at all
    // the position comes back unchanged.
    EXPECT_EQ(authoring::HoleInStickSnap::Snap({0.2f, 0, 0}, plate, 0.25f), (Vector3{0, 0, 0}));
    EXPECT_EQ(authoring::HoleInStickSnap::Snap({0.2f, 0, 0}, {}), (Vector3{0.2f, 0, 0}));
}

// There is no distance limit here: (0.9, 3) still jumps about 3 units to (1, 0). The point (0, 0)
// is 1 away from two holes and takes the first. With no holes, x and y go to the origin and z is
// kept.
TEST(SnappingTest, ScrewGoesToTheNearestHoleTheFirstOnTiesOrTheOrigin) {
    const std::vector<Vector2> plate{{-1, 0}, {1, 0}, {5, 5}};
    EXPECT_EQ(authoring::ScrewEditor::Snap({0.9f, 3, 2}, plate), (Vector3{1, 0, 2}));
    EXPECT_EQ(authoring::ScrewEditor::Snap({0, 0, 2}, plate), (Vector3{-1, 0, 2}));
    EXPECT_EQ(authoring::ScrewEditor::Snap({4, 4, 2}, {}), (Vector3{0, 0, 2}));
}

namespace {
// An empty component is enough, since the tool takes the provider type as a template parameter.
struct Marker : engine::Component {};
}  // namespace

TEST(SetStickProviderSpriteMaskTest, FindAllEntitiesAppendsEveryProviderOfTheOpenScenes) {
    engine::SceneManager scenes("content");
    engine::Scene* scene = scenes.CreateScene("board");
    engine::GameObject* board = scene->CreateGameObject("Board");
    board->AddComponent<Marker>();
    engine::GameObject* child = scene->CreateGameObject("Stick", board);
    child->AddComponent<Marker>();
    // The inactive child must still be found, so the search cannot be limited to active objects.
    child->SetActive(false);
    authoring::SetStickProviderSpriteMask<Marker> mask;
    Marker earlier;
    // An entry from before the search has to stay in front: one earlier plus two found makes
    // three.
    mask.entityProviders.push_back(&earlier);
    mask.FindAllEntities(scenes);
    EXPECT_EQ(mask.entityProviders.size(), 3u);
    EXPECT_EQ(mask.entityProviders[0], &earlier);
}
