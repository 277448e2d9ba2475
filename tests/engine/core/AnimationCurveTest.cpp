#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/JsonVisit.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
    AnimationCurve c({Keyframe(1, 10), Keyframe(2, 20)});
    EXPECT_FLOAT_EQ(c.Evaluate(-5), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 20);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 20);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0, 3)}).Evaluate(0.5f), 3);
}

TEST(AnimationCurveTest, HermiteSegments) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    for (float t : {0.25f, 0.5f, 1.0f, 1.7f}) EXPECT_NEAR(linear.Evaluate(t), 2 * t, 1e-5) << t;
    // Flat tangents: smoothstep.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6);  // 3t^2 - 2t^3
}

TEST(AnimationCurveTest, WeightedKeysWithThirdWeightsMatchHermite) {
    // A cubic Bezier with control points at a third of the segment is the same curve as Hermite.
    Keyframe a(0, 0, 0, 2), b(1, 1, -1, 0);
    AnimationCurve hermite({a, b});
    Keyframe wa(0, 0, 0, 2, 1 / 3.0f, 1 / 3.0f, WeightedMode::Both),
        wb(1, 1, -1, 0, 1 / 3.0f, 1 / 3.0f, WeightedMode::Both);
    AnimationCurve weighted({wa, wb});
    for (float t = 0.05f; t < 1; t += 0.1f) EXPECT_NEAR(weighted.Evaluate(t), hermite.Evaluate(t), 1e-4) << t;
}

TEST(AnimationCurveTest, WeightsBendTheSegment) {
    // A heavy out weight on a steep tangent keeps the curve higher early on.
    AnimationCurve light({Keyframe(0, 0, 0, 3, 0, 1 / 3.0f, WeightedMode::Out), Keyframe(1, 1, 0, 0)});
    AnimationCurve heavy({Keyframe(0, 0, 0, 3, 0, 0.9f, WeightedMode::Out), Keyframe(1, 1, 0, 0)});
    EXPECT_GT(heavy.Evaluate(0.3f), light.Evaluate(0.3f));
    // Only the out side of the left key and the in side of the right key count for a segment.
    AnimationCurve inOnly({Keyframe(0, 0, 0, 3, 0.9f, 1 / 3.0f, WeightedMode::In), Keyframe(1, 1, 0, 0)});
    EXPECT_NEAR(inOnly.Evaluate(0.3f),
                AnimationCurve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)}).Evaluate(0.3f), 1e-4);
}

TEST(AnimationCurveTest, InfiniteTangentSteps) {
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStaySortedAndReadFromJson) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 99), -1);  // a key already sits there
    EXPECT_FLOAT_EQ(c.keys()[1].value, 10);

    AnimationCurve read;
    FromJson(Json::parse(R"({"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 0}]})"), read);
    ASSERT_EQ(read.length(), 2);
    EXPECT_FLOAT_EQ(read.keys()[0].time, 0);
}

}  // namespace
}  // namespace engine
