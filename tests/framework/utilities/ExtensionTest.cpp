/*
 * Pins down the numeric results and edge cases of the small helper functions: vector and angle
 * edits, parsing, stepping towards a target, curves, transform snapshots, lines, colours, markup
 * and grid positions. Most tests call a helper directly with values that can be worked out by
 * hand; only the transform test needs a scene. Several helpers write their result back through a
 * reference argument, so those tests check the variable as well as any return value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/utilities/ColorExtensions.h"
#include "framework/utilities/Extension.h"
#include "framework/utilities/LineExtensions.h"
#include "framework/utilities/MatrixPosition.h"
#include "framework/utilities/StringExtensions.h"

namespace Zelvo {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
namespace X = Extension;

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(ExtensionTest, ComponentEditsAndConversions) {
    Vector3 angles{190, 180, 360};
    // Angles above 180 lose a full turn: 190 becomes -170 and 360 becomes 0, while exactly 180
    // stays.
    EXPECT_EQ(X::NegativeAngle(angles), (Vector3{-170, 180, 0}));
    EXPECT_EQ(angles, (Vector3{-170, 180, 0}));  // written back
    EXPECT_EQ(X::ChangeX({1, 2, 3}, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(X::ChangeZ({1, 2, 3}, 9), (Vector3{1, 2, 9}));
    EXPECT_EQ(X::ToVector3(engine::Vector2{1, 2}, 4), (Vector3{1, 2, 4}));
    EXPECT_EQ(X::ToVector2({1, 2, 3}), (engine::Vector2{1, 2}));
    // 15 lies halfway from 10 to 20, which gives 50; 30 lies two ranges above the start, which
    // gives 200.
    EXPECT_FLOAT_EQ(X::Remap(15, 10, 20, 0, 100), 50);
    EXPECT_FLOAT_EQ(X::Remap(30, 10, 20, 0, 100), 200);  // no clamping
    // An empty source range divides by zero: 0/0 gives NaN and 1/0 infinity, and either one is
    // accepted.
    EXPECT_TRUE(std::isnan(X::Remap(10, 10, 10, 0, 1)) || std::isinf(X::Remap(11, 10, 10, 0, 1)));
    // Crossed bounds: the lower one is tested first.
    EXPECT_EQ(X::Clamp(Vector3{2, 5, 0}, 3.0f, 1.0f), (Vector3{3, 1, 3}));
    EXPECT_EQ(X::Clamp(Vector3{-1, 5, 2}, Vector3{0, 0, 0}, Vector3{4, 4, 4}), (Vector3{0, 4, 2}));
    EXPECT_TRUE(X::Contains(0b10, 33));  // layer 33 is bit 1
    EXPECT_FALSE(X::Contains(0b01, 33));
    // Layer 31 uses the sign bit, so the test must work for a negative mask too.
    EXPECT_TRUE(X::Contains(static_cast<int32_t>(0x80000000u), 31));
    // The second argument is an offset from the centre, not a point: (2, 0) turned by 90 degrees
    // is (0, 2), and adding the centre (1, 1) gives (1, 3).
    ExpectNear(X::RotateDistanceCenter({1, 1, 0}, {2, 0, 0}, {0, 0, 90}), {1, 3, 0});
}

TEST(ExtensionTest, ToIntParsesLikeTheStandardParser) {
    EXPECT_EQ(X::ToInt("42"), 42);
    EXPECT_EQ(X::ToInt("  -7 "), -7);
    EXPECT_EQ(X::ToInt("+3"), 3);
    EXPECT_EQ(X::ToInt("2147483647"), 2147483647);
    // Outer spaces and one sign are accepted, but an empty text, a fraction, trailing letters, a
    // hex prefix, a second sign or a space after the sign are not.
    for (const char* bad : {"", " ", "1.5", "12a", "0x10", "+-1", "- 1"})
        EXPECT_THROW(X::ToInt(bad), std::invalid_argument) << bad;
    // One past the largest int is well-formed text, so it is reported as a range error instead of
    // a format error.
    EXPECT_THROW(X::ToInt("2147483648"), std::out_of_range);
}

TEST(ExtensionTest, ApproachSteps) {
    struct MoveCase {
        float from, target, distToEqual, delta, expected;
    };
    // In the last row a plain step would reach only 9.9; the gap of 0.2 is under distToEqual, so
    // the value jumps to 10.
    const MoveCase moves[] = {
        {0, 10, 0.5f, 2, 2},         // a full step
        {9, 10, 0.5f, 2, 10},        // the rest is within delta
        {10, 10, 0.5f, 2, 10},       // already there
        {5, 0, 0.5f, 2, 3},          // downwards
        {9.8f, 10, 0.5f, 0.1f, 10},  // within distToEqual: snaps
    };
    for (const MoveCase& c : moves) {
        float v = c.from;
        X::MoveTo(v, c.target, c.distToEqual, c.delta);
        EXPECT_FLOAT_EQ(v, c.expected) << c.from << " -> " << c.target;
    }

    float f = 0;
    // The gap of 10 exceeds the snap distance of 1, so a quarter of it is covered; in the next
    // call the gap is 0.5 and the value snaps to 3.
    X::LerpTo(f, 10, 1, 0.25f);
    EXPECT_FLOAT_EQ(f, 2.5f);
    X::LerpTo(f, 3, 1, 0.25f);
    EXPECT_FLOAT_EQ(f, 3);

    Vector3 v{0, 0, 0};
    // The return value tells whether the target was reached: half of the way to 4 is 2, so not
    // yet.
    EXPECT_FALSE(X::LerpTo(v, {4, 0, 0}, 1, 0.5f));
    EXPECT_EQ(v, (Vector3{2, 0, 0}));
    EXPECT_TRUE(X::LerpTo(v, {3, 0, 0}, 1, 0.5f));  // distance equal to distToSnap snaps
    EXPECT_EQ(v, (Vector3{3, 0, 0}));

    Quaternion q = Quaternion::identity();
    Quaternion target = Quaternion::Euler(0, 0, 90);
    // The last argument is the largest turn in degrees, so a 90 degree target is still 60 away
    // after this call.
    EXPECT_FALSE(X::RotateTo(q, target, 1, 30));
    EXPECT_NEAR(q.eulerAngles().z, 30, 1e-3);
    // The dot product is the cosine of half the angle, so 0.01 degrees counts as arrived even with
    // a tolerance of 0.
    Quaternion nearly = Quaternion::Euler(0, 0, 0.01f);  // |dot| above 0.999999
    Quaternion r = Quaternion::identity();
    EXPECT_TRUE(X::RotateTo(r, nearly, 0, 1));
    EXPECT_EQ(r, nearly);
    Quaternion l = Quaternion::identity();
    EXPECT_FALSE(X::LerpTo(l, target, 5, 0.5f));
    EXPECT_NEAR(l.eulerAngles().z, 45, 1e-2);
}

TEST(ExtensionTest, CurvesAndPointLists) {
    Vector3 p0{0, 0, 0}, m0{1, 2, 0}, p1{2, 0, 0};
    // Parameters outside 0 to 1 are clamped to the end points. At 0.5 the weights are 0.25, 0.5
    // and 0.25, which gives (1, 1, 0).
    EXPECT_EQ(X::GetPointOnBezier(p0, m0, p1, -1), p0);
    EXPECT_EQ(X::GetPointOnBezier(p0, m0, p1, 2), p1);
    ExpectNear(X::GetPointOnBezier(p0, m0, p1, 0.5f), {1, 1, 0});

    const std::vector<Vector3> pts{{0, 0, 0}, {1, 0, 0}};
    const Vector3 start{10, 0, 0};
    // The points are offsets from start, and the path runs out and back: its length is 2, so 0.25
    // is 0.5 along the way out and 0.75 is 0.5 short of home.
    ExpectNear(X::LerpVector3List(pts, start, 0.25f), {10.5f, 0, 0});
    ExpectNear(X::LerpVector3List(pts, start, 0.75f), {10.5f, 0, 0});  // on the way back
    ExpectNear(X::LerpVector3List(pts, start, 1), start);
    EXPECT_THROW(X::LerpVector3List({}, start, 0.5f), std::out_of_range);

    // This overload takes full widths: 2 and 4 mean half-axes of 1 in x and 2 in z, so x = 1 is on
    // the edge and z = 1 is inside.
    EXPECT_FLOAT_EQ(X::PointInEllipse({0, 0, 0}, {1, 5, 0}, 2, 4), 1);  // on the edge; y ignored
    EXPECT_LT(X::PointInEllipse({0, 0, 0}, {0, 0, 1}, 2, 4), 1);
    // Here the sizes are the half-axes themselves: the second point, at 90 degrees, has z = 1. A
    // step of 90 gives four points, and a step of 0 could never close the ring.
    auto ring = X::PointInEllipse(2, 1, 90);
    ASSERT_EQ(ring.size(), 4u);
    ExpectNear(ring[1], {0, 0, 1});
    EXPECT_THROW(X::PointInEllipse(2, 1, 0), std::invalid_argument);

    engine::Ray ray{{0, 10, -10}, {0, -1, 1}};
    ExpectNear(X::RayToPointAtY(ray, 0), {0, 0, 0});
    ExpectNear(X::RayToPointAtZ(ray, 0), {0, 0, 0});
    // Reaching z = -20 means going back 10 along z, which raises y from 10 to 20.
    ExpectNear(X::RayToPointAtZ(ray, -20), {0, 20, -20});  // behind the origin
}

TEST(ExtensionTest, RandomElementUsesTheEngineSource) {
    const std::vector<int> list{1, 2, 3};
    engine::Random::InitState(5);
    // Seeding again with the same number must repeat the choice; which element it is does not
    // matter here.
    int first = X::RandomElement(list);
    engine::Random::InitState(5);
    EXPECT_EQ(X::RandomElement(list), first);
    EXPECT_THROW(X::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(ExtensionTest, TransformSnapshots) {
    engine::SceneManager scenes{"content"};
    auto* scene = scenes.CreateScene("t");
    auto* parent = scene->CreateGameObject("P");
    auto* child = scene->CreateGameObject("C", parent);
    parent->transform()->SetLocalPosition({5, 0, 0});
    X::ToTransform({{6, 1, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2}}, child->transform());
    // The world position (6, 1, 0) under a parent at (5, 0, 0) is stored as the local (1, 1, 0).
    ExpectNear(child->transform()->localPosition(), {1, 1, 0});
    ZelvoTransform world = X::ToZelvoTransform(child->transform());
    ExpectNear(world.position, {6, 1, 0});
    EXPECT_EQ(world.scale, (Vector3{2, 2, 2}));
    ZelvoTransform local = X::ToLocalZelvoTransform(child->transform());
    ExpectNear(local.position, {1, 1, 0});
    X::ToLocalTransform({{0, 0, 0}, Quaternion::identity(), {1, 1, 1}}, child->transform());
    ExpectNear(child->transform()->position(), {5, 0, 0});
}

TEST(LineExtensionsTest, DistanceAndIntersection) {
    float progress = 0;
    Vector3 closest;
    // The progress runs on to 2 while the closest point stops at the segment's end (1, 0, 0), so
    // the distance is the root of 1 + 1.
    EXPECT_FLOAT_EQ(LineExtensions::DistanceToLine({2, 1, 0}, {0, 0, 0}, {1, 0, 0}, progress, closest),
                    std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(progress, 2);  // not clamped
    EXPECT_EQ(closest, (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(LineExtensions::DistanceToLine({0.5f, 3, 0}, {0, 0, 0}, {1, 0, 0}), 3);
    EXPECT_FLOAT_EQ(LineExtensions::DistanceToLine({-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, progress), 1);
    EXPECT_FLOAT_EQ(progress, -1);

    Vector3 hit{9, 9, 9};
    // Each line is a point and a direction and has no ends: the hit at x = 2 lies beyond the first
    // direction's length.
    EXPECT_TRUE(LineExtensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    ExpectNear(hit, {2, 0, 0});
    EXPECT_FALSE(
        LineExtensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}));  // skew
    // A miss overwrites the earlier hit with zero, so callers must look at the return value first.
    EXPECT_EQ(hit, Vector3::zero());
    EXPECT_FALSE(
        LineExtensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));  // parallel
}

TEST(ColorAndStringExtensionsTest, CompareAndMarkup) {
    Color red{1, 0, 0, 1}, green{0, 1, 0, 0.2f};
    EXPECT_FLOAT_EQ(ColorExtensions::Compare(red, green), 0.666f);  // alpha ignored, factor 0.333
    // The tolerance is inclusive: red and green differ by 1 in two channels, and 2 * 0.333 equals
    // the limit.
    EXPECT_TRUE(ColorExtensions::IsEqualTo(red, green, 0.666f));
    EXPECT_FALSE(ColorExtensions::IsEqualTo(red, green, 0.6f));

    EXPECT_EQ(StringExtensions::AddStrikethrough("x"), "<s>x</s>");
    EXPECT_EQ(StringExtensions::AddColor("x", red), "<color=#FF0000FF>x</color>");
    // Channels are clamped to 0 to 1 and rounded: 0.5 * 255 = 127.5 becomes 128, hex 80.
    EXPECT_EQ(StringExtensions::ColorHexFromEngineColor({0.5f, 2, -1, 0}), "#80FF0000");
}

TEST(MatrixPositionTest, ArithmeticEqualityAndHash) {
    MatrixPosition a(2, 3), b(1, -1);
    EXPECT_EQ(a + b, MatrixPosition(3, 2));
    EXPECT_EQ(a - b, MatrixPosition(1, 4));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.Equals(MatrixPosition(a)));
    EXPECT_TRUE(a.Equals(std::any(MatrixPosition(2, 3))));
    // Another type or an empty any compares unequal instead of throwing.
    EXPECT_FALSE(a.Equals(std::any(3)));
    EXPECT_FALSE(a.Equals(std::any()));
    EXPECT_EQ(a.GetHashCode(), 793);                                                  // 2 * 397 ^ 3
    // Signed overflow is undefined in C++, so the addition must not be turned into a plain int
    // sum.
    EXPECT_EQ((MatrixPosition(INT32_MAX, 0) + MatrixPosition(1, 0)).row, INT32_MIN);  // wraps
    // The equal copy falls together with a, which needs equality and hash to agree.
    std::unordered_set<MatrixPosition> set{a, MatrixPosition(2, 3), b};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace Zelvo
