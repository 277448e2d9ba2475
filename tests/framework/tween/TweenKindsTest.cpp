/*
 * Checks the value formulas of the tween kinds without a world or any systems: a tween is built,
 * given a start if it lacks one, and evaluated at chosen points. With the straight curve used
 * here, the number passed to Evaluate can be worked through by hand. Straight moves, Euler
 * rotations, curves, hops, punches and shakes are covered in turn. Shakes draw from the global
 * random generator, so the tests that build them seed it first.
 */
#include "framework/tween/TweenLib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "framework/tween/EaseCurveDatabase.h"

using engine::Quaternion;
using engine::Vector3;
using Zelvo::Ecs::Tween::EaseCurveDatabase;
using Zelvo::Ecs::Tween::Shake;
using Zelvo::Ecs::Tween::TweenLib;

namespace {

const engine::AnimationCurve& Linear() {
    return EaseCurveDatabase::Linear();
}

// Compares by component, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same turn).
void ExpectSameRotation(Quaternion a, Quaternion b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f);
}

}  // namespace

// Evaluate of the straight-line kinds, t not clamped (an overshooting curve overshoots the value).
TEST(TweenKinds, LinearKindsInterpolateWithoutClamping) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    struct Case {
        float t;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {2, 0, 0}}, {1.1f, {2.2f, 0, 0}}, {-0.25f, {-0.5f, 0, 0}}};
    const TweenLib::MoveTween move(Linear(), 1, a, b, 0);
    const TweenLib::LocalMoveTween localMove(Linear(), 1, a, b, 0);
    const TweenLib::AnchoredPositionTween anchored(Linear(), 1, a, b, 0);
    const TweenLib::ScaleTween scale(Linear(), 1, a, b, 0);
    for (const auto& c : cases) {
        ExpectNear(move.Evaluate(c.t), c.expected);
        ExpectNear(localMove.Evaluate(c.t), c.expected);
        ExpectNear(anchored.Evaluate(c.t), c.expected);
        ExpectNear(scale.Evaluate(c.t), c.expected);
    }
}

TEST(TweenKinds, ConstructorsWithAStartMarkItAssigned) {
    TweenLib::MoveTween withStart(Linear(), 2, {1, 1, 1}, {3, 1, 1}, 0.5f);
    EXPECT_TRUE(withStart.StartValueAssigned);
    EXPECT_EQ(withStart.path.start, (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(withStart.Duration(), 2);
    EXPECT_FLOAT_EQ(withStart.Delay, 0.5f);
    EXPECT_FLOAT_EQ(withStart.CurrentTime, 0);
    // No end action was attached, so there must be nothing to apply on completion.
    EXPECT_FALSE(withStart.HasComponentHolder);
    EXPECT_EQ(withStart.LoopCount, 0);
    EXPECT_EQ(withStart.LoopType, Zelvo::Ecs::Tween::TweenLoopType::None);

    TweenLib::MoveTween without(Linear(), 2, {3, 1, 1}, 0);
    EXPECT_FALSE(without.StartValueAssigned);
    without.SetStartValue({5, 0, 0});
    EXPECT_TRUE(without.StartValueAssigned);
    // Halfway from the start just set, (5, 0, 0), to the target (3, 1, 1).
    ExpectNear(without.Evaluate(0.5f), {4, 0.5f, 0.5f});

    // Each kind fills its own start field.
    TweenLib::BezierTween bezier(Linear(), 1, {1, 2, 0}, {2, 0, 0}, 0);
    bezier.SetStartValue({0, 0, 0});
    EXPECT_EQ(bezier.path.start, (Vector3{0, 0, 0}));
    // The kind without a start takes height, target, hop count and delay; the one with a start
    // puts it ahead of the height.
    TweenLib::JumpTween jump(Linear(), 1, 2.0f, {4, 0, 0}, 1, 0);
    jump.SetStartValue({1, 0, 0});
    EXPECT_EQ(jump.path.start, (Vector3{1, 0, 0}));
    TweenLib::PunchScaleTween punch(Linear(), 1, {1, 1, 1}, 10, 1, 0, 0);
    punch.SetStartValue({2, 2, 2});
    EXPECT_EQ(punch.path.startPos, (Vector3{2, 2, 2}));
    TweenLib::LocalMoveTween local(Linear(), 1, {1, 0, 0}, 0);
    local.SetStartValue({7, 0, 0});
    EXPECT_EQ(local.path.start, (Vector3{7, 0, 0}));
}

TEST(TweenKinds, RotationsTurnThroughEulerAngles) {
    // Start and end are the same orientation, so blending the two quaternions would not move at
    // all. Interpolating the angles gives the full turn: a quarter of -360 is -90.
    const TweenLib::RotateTween turn(Linear(), 1, {0, 0, 0}, {0, 0, -360}, 0);
    ExpectSameRotation(turn.Evaluate(0.25f), Quaternion::Euler(0, 0, -90));
    ExpectSameRotation(turn.Evaluate(0.5f), Quaternion::Euler(0, 0, 180));
    ExpectSameRotation(turn.Evaluate(1), Quaternion::identity());
    const TweenLib::LocalRotateTween local(Linear(), 1, {0, 90, 0}, {90, 90, 0}, 0);
    ExpectSameRotation(local.Evaluate(0.5f), Quaternion::Euler(45, 90, 0));
}

TEST(TweenKinds, BezierAndJumpPaths) {
    const TweenLib::BezierTween bezier(Linear(), 1, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0);
    // A quadratic curve weighs its points 1/4, 1/2 and 1/4 at the middle: x is 0 + 0.5 + 0.5 = 1
    // and y is half of the control point's 2.
    ExpectNear(bezier.Evaluate(0.5f), {1, 1, 0});
    ExpectNear(bezier.Evaluate(1), {2, 0, 0});
    const TweenLib::LocalBezierTween localBezier(Linear(), 1, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0);
    ExpectNear(localBezier.Evaluate(0.5f), {1, 1, 0});

    const TweenLib::JumpTween hop(Linear(), 1, {0, 0, 0}, 2.0f, {4, 2, 0}, 1, 0);
    ExpectNear(hop.Evaluate(0), {0, 0, 0});
    ExpectNear(hop.Evaluate(0.5f), {2, 1 + 1, 0});  // base line at 1, top of the hop 1 above it
    ExpectNear(hop.Evaluate(1), {4, 2, 0});
    const TweenLib::JumpTween twoHops(Linear(), 1, {0, 0, 0}, 2.0f, {4, 0, 0}, 2, 0);
    // Two hops over one second peak at 0.25 and touch down at 0.5. A height of 2 lifts the object
    // by 1 at the peak, as in the single hop above.
    ExpectNear(twoHops.Evaluate(0.25f), {1, 1, 0});
    ExpectNear(twoHops.Evaluate(0.5f), {2, 0, 0});
    // With no hops the path has to fall back to the straight line instead of dividing by the
    // count.
    const TweenLib::JumpTween noHops(Linear(), 1, {0, 0, 0}, 2.0f, {4, 0, 0}, 0, 0);
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) ExpectNear(noHops.Evaluate(t), {4 * t, 0, 0});
}

TEST(TweenKinds, PunchSwingsAndSettlesOnItsStart) {
    const TweenLib::PunchScaleTween punch(Linear(), 1, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, 10, 1, 0, 0);
    // The swing fades out completely at the end, so the scale returns to where it began.
    ExpectNear(punch.Evaluate(1), {1, 1, 1});
    // t = 0.05: sin(pi/2) = 1, full swing; envelope 2^-0.05.
    const float expected = 0.5f * 0.95f * std::pow(2.0f, -0.05f);
    // The push is the strength 0.5 times the fade 1 - 0.05, times the envelope.
    ExpectNear(punch.Evaluate(0.05f), Vector3{1, 1, 1} + Vector3{expected, expected, expected});
    // t = 0.15: sin(1.5 pi) = -1, the swing is at shrinkRatio (0), so the value is the start.
    ExpectNear(punch.Evaluate(0.15f), {1, 1, 1});
    const TweenLib::PunchPositionTween position(Linear(), 1, {0, 0, 0}, {0, 2, 0}, 10, 0, 0.5f, 0);
    // With 0 in the envelope's place that factor is 1, which leaves strength 2, fade 0.85 and
    // shrink ratio 0.5, or 0.85 in y. The low point of the swing stays on the same side of the
    // start.
    ExpectNear(position.Evaluate(0.15f), {0, 2 * 0.85f * 0.5f, 0});
}

TEST(TweenKinds, ShakeWalksThroughItsPointsFromRestToRest) {
    engine::Random::InitState(7);
    TweenLib::ShakePositionTween shake(Linear(), 1, {10, 0, 0}, 4, 0.5f, 0);
    // Four shakes plus the rest point at index 0.
    ASSERT_EQ(shake.path.points.size(), 5u);
    EXPECT_EQ(shake.path.points[0], (Vector3{0, 0, 0}));
    for (const auto& p : shake.path.points) EXPECT_LE(p.magnitude(), 0.5f + 1e-6f);
    ExpectNear(shake.Evaluate(0), {10, 0, 0});
    ExpectNear(shake.Evaluate(1), {10, 0, 0});
    // Five points make five legs of 0.2 each, the last one leading back to rest, so t = 0.2 lands
    // exactly on point 1.
    ExpectNear(shake.Evaluate(0.2f), Vector3{10, 0, 0} + shake.path.points[1]);
    // Point 4 is reached at 0.8 and rest at 1, so 0.9 is halfway back and keeps half of that
    // offset.
    ExpectNear(shake.Evaluate(0.9f), Vector3{10, 0, 0} + shake.path.points[4] * 0.5f);
    // An overshooting curve below 0 stays at rest rather than indexing before the walk.
    ExpectNear(shake.Evaluate(-0.1f), {10, 0, 0});

    // Without a start the walk is drawn when the start is set; a second start lengthens it.
    TweenLib::ShakeScaleTween later(Linear(), 1, 2, 1.0f, 0);
    // No start means no points yet, and evaluating must throw rather than read an empty walk.
    EXPECT_THROW(later.Evaluate(0.5f), std::out_of_range);
    later.SetStartValue({1, 1, 1});
    EXPECT_EQ(later.path.points.size(), 3u);
    later.SetStartValue({1, 1, 1});
    // Setting the start again appends another 2 + 1 points and does not replace the first three,
    // so a start should be set once.
    EXPECT_EQ(later.path.points.size(), 6u);

    TweenLib::ShakeRotateTween rotate(Linear(), 1, {0, 0, 30}, 3, 5.0f, 0);
    // At the end the offset is zero, leaving the 30 degree start rotation.
    ExpectSameRotation(rotate.Evaluate(1), Quaternion::Euler(0, 0, 30));
}

TEST(TweenKinds, ShakesRepeatForTheSameSeed) {
    engine::Random::InitState(42);
    const Shake a = [] {
        Shake s(3, 1.0f);
        s.SetStart({});
        return s;
    }();
    // Seeding again rewinds the generator, so the second shake draws the same numbers as the
    // first. A draw taken in between would break the match.
    engine::Random::InitState(42);
    Shake b(3, 1.0f);
    b.SetStart({});
    EXPECT_EQ(a.points, b.points);
}
