/*
 * Checks the conversion of easing functions into animation curves by two routes: from a strip of
 * Bezier control points, and by sampling the closed form. Shared curves come from the database by
 * reference, while EasingCurve returns a new curve that the caller may alter. Closed forms serve
 * as the yardstick for both routes. Malformed strips and undefined eases must give exact error
 * texts; the strip checks hang on a static switch that one test turns off and on again.
 */
#include "framework/tween/EasingCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/EasingFunctions.h"

using engine::AnimationCurve;
using engine::Vector2;
using engine::WeightedMode;
using Zelvo::Ecs::Tween::Ease;
using Zelvo::Ecs::Tween::EaseCurveDatabase;
using Zelvo::Ecs::Tween::EaseName;
using Zelvo::Ecs::Tween::EasingCurve;
using Zelvo::Ecs::Tween::EasingFunctions;
using Zelvo::Ecs::Tween::kEaseCount;

namespace {

// Returns the text of an invalid_argument, or "no error" if the call succeeds. Other exception
// types pass through and fail the test.
std::string ErrorOf(auto&& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

// Points evenly spaced from x = 0 to 1 at height 0; five points give 0, 0.25, 0.5, 0.75, 1. The
// count must be at least 2, since n - 1 is the divisor.
std::vector<Vector2> StripOfLength(size_t n) {
    std::vector<Vector2> strip(n);
    for (size_t i = 0; i < n; ++i) strip[i] = {static_cast<float>(i) / static_cast<float>(n - 1), 0.0f};
    return strip;
}

}  // namespace

TEST(EaseCurveDatabase, NamedValues) {
    struct Case {
        // Held by reference, which works because the database hands out curves that it keeps.
        const AnimationCurve& curve;
        float time, expected;
    };
    const Case cases[] = {
        {EaseCurveDatabase::Linear(), 0.25f, 0.25f},
        {EaseCurveDatabase::Linear(), 1.5f, 1.0f},  // holds the last key
        {EaseCurveDatabase::Linear(), -0.5f, 0.0f},
        {EaseCurveDatabase::Step(), 0.49f, 0.0f},
        {EaseCurveDatabase::Step(), 0.5f, 1.0f},
        {EaseCurveDatabase::Step(), 0.51f, 1.0f},
        {EaseCurveDatabase::EaseInOutSine(), 0.0f, 0.0f},
        {EaseCurveDatabase::EaseInOutSine(), 0.5f, 0.5f},
        {EaseCurveDatabase::EaseInOutSine(), 1.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(EaseCurveDatabase, SharesOneCurvePerEase) {
    // Compares addresses, not values: the named accessor and the lookup must return the same
    // object.
    EXPECT_EQ(&EaseCurveDatabase::Get(Ease::EaseInOutSine), &EaseCurveDatabase::EaseInOutSine());
    EXPECT_NE(&EaseCurveDatabase::Get(Ease::EaseInQuad), &EaseCurveDatabase::Get(Ease::EaseOutQuad));
    EXPECT_EQ(EaseCurveDatabase::Linear().length(), 2);
    EXPECT_EQ(EaseCurveDatabase::Step().length(), 4);
    EXPECT_EQ(EaseCurveDatabase::EaseInOutBounce().length(), 9);
    EXPECT_EQ(ErrorOf([] { EaseCurveDatabase::Get(static_cast<Ease>(40)); }),
              "Undefined Easing Function: 40");
}

// Every database curve drawn by its strip follows the closed form of the same name. The strips are
// fitted Beziers, so the match is close, not exact: within 0.002 on 101 points over [0, 1], except
// the spring (0.01) and the elastic eases (0.05), whose strips only trace the wiggles.
TEST(EaseCurveDatabase, CurvesFollowTheirClosedForms) {
    // Needs the ease values to run from 0 without gaps, because the index is cast straight to the
    // enumeration.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        float tolerance = 0.002f;
        if (ease == Ease::Spring) tolerance = 0.01f;
        // Relies on the elastic eases lying next to each other in the enumeration, so inserting
        // another ease between them would loosen its tolerance too.
        if (ease >= Ease::EaseInElastic && ease <= Ease::EaseInOutElastic) tolerance = 0.05f;
        const auto f = EasingFunctions::GetEasingFunction(ease);
        const AnimationCurve& curve = EaseCurveDatabase::Get(ease);
        for (int k = 0; k <= 100; ++k) {
            const float t = static_cast<float>(k) / 100.0f;
            EXPECT_NEAR(curve.Evaluate(t), f(0, 1, t), tolerance) << EaseName(ease) << " at " << t;
        }
    }
}

TEST(EasingCurve, BezierToCurveBuildsWeightedKeysFromTheStrip) {
    const AnimationCurve curve = EasingCurve::BezierToCurve(EasingCurve::EaseInOutQuad);
    ASSERT_EQ(curve.length(), 3);
    const auto& k = curve.keys();
    for (const auto& key : k) EXPECT_EQ(key.weightedMode, WeightedMode::Both);
    EXPECT_FLOAT_EQ(k[0].time, 0.0f);
    EXPECT_FLOAT_EQ(k[0].outTangent, 0.0f);  // (0,0) -> (0.166667, 0)
    // The weight is the handle's width over the segment's: 0.166667 / 0.5 = 1/3.
    EXPECT_NEAR(k[0].outWeight, 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(k[1].time, 0.5f);
    EXPECT_FLOAT_EQ(k[1].value, 0.5f);
    // Slope of the arriving handle: (0.5 - 0.166667) / (0.5 - 0.333333) = 2.
    EXPECT_NEAR(k[1].inTangent, 2.0f, 1e-4f);  // (0.333333, 0.166667) -> (0.5, 0.5)
    EXPECT_NEAR(k[1].inWeight, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(k[1].outTangent, 2.0f, 1e-4f);
    EXPECT_NEAR(k[2].inTangent, 0.0f, 1e-5f);
    // The segment is exactly the strip's Bezier: at its parameter midpoint x = 0.25, y = 0.125.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.125f, 1e-4f);

    EXPECT_EQ(EasingCurve::BezierToCurve(EasingCurve::EaseInOutElastic).length(), 9);
    EXPECT_EQ(EasingCurve::BezierToCurve(EasingCurve::Spring).length(), 6);

    // Starts with two keys at height 5, so the checks below show that the old keys are replaced
    // and not added to.
    AnimationCurve filled = AnimationCurve::Linear(0, 5, 1, 5);
    EasingCurve::BezierToCurve(&filled, EasingCurve::EaseInQuad);
    EXPECT_EQ(filled.length(), 2);
    EXPECT_NEAR(filled.Evaluate(0.5f), EasingFunctions::EaseInQuad(0, 1, 0.5f), 1e-4f);
    // A null target is accepted and nothing is filled.
    EXPECT_NO_THROW(EasingCurve::BezierToCurve(nullptr, EasingCurve::EaseInQuad));
}

TEST(EasingCurve, MalformedStripsAreRejectedBeforeAnyKeyIsBuilt) {
    const std::string tooShort = "The number of control point strips should more than 4!";
    const std::string badLength = "The number of control point strips N should be (N-4)%3==0";
    AnimationCurve untouched = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(ErrorOf([&] { EasingCurve::BezierToCurve(&untouched, StripOfLength(3)); }), tooShort);
    // (5 - 4) % 3 = 1, so one point is left over after the first segment; 8 points fail in the
    // same way.
    EXPECT_EQ(ErrorOf([&] { EasingCurve::BezierToCurve(&untouched, StripOfLength(5)); }), badLength);
    EXPECT_EQ(ErrorOf([&] { EasingCurve::BezierToCurve(StripOfLength(8)); }), badLength);
    // Both refused calls left the target with the two keys it had.
    EXPECT_EQ(untouched.length(), 2);
    // The first segment takes four points and each further one three, so 25 points make 1 + 21 / 3
    // = 8 segments and 9 keys.
    EXPECT_EQ(EasingCurve::BezierToCurve(StripOfLength(25)).length(), 9);

    // With the checks off a short strip gives an empty curve instead of reading past its end.
    EasingCurve::s_ThrowException = false;
    EXPECT_EQ(EasingCurve::BezierToCurve(StripOfLength(3)).length(), 0);
    EXPECT_EQ(EasingCurve::BezierToCurve(StripOfLength(5)).length(), 2);  // the extra point is ignored
    // The switch is static and would stay off for later tests if it were not set back.
    EasingCurve::s_ThrowException = true;
}

TEST(EasingCurve, EaseToCurve) {
    EXPECT_EQ(ErrorOf([] { EasingCurve::EaseToCurve(static_cast<Ease>(33)); }),
              "Undefined Easing Function: 33");
    // Step's keys carry no weights and flat tangents, so the curve holds level on both sides of
    // the jump.
    const AnimationCurve step = EasingCurve::StepCurve();
    ASSERT_EQ(step.length(), 4);
    for (const auto& key : step.keys()) {
        EXPECT_EQ(key.weightedMode, WeightedMode::None);
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
    }
    // A fresh curve each call: the caller owns it.
    AnimationCurve mine = EasingCurve::EaseToCurve(Ease::Linear);
    mine.AddKey(0.5f, 3.0f);
    // Adding a key of height 3 to the copy must not reach the shared curve, which still gives 0.5
    // here.
    EXPECT_FLOAT_EQ(EaseCurveDatabase::Linear().Evaluate(0.5f), 0.5f);
    // Rise over run between the two points: (2 - 1) / (3 - 1).
    EXPECT_FLOAT_EQ(EasingCurve::Tangent({1, 1}, {3, 2}), 0.5f);
    // Horizontal distance over the given duration: (3 - 1) / 4.
    EXPECT_FLOAT_EQ(EasingCurve::Weight({1, 1}, {3, 2}, 4), 0.5f);
}

TEST(EasingCurve, BruteForceSamplesTheClosedForm) {
    const AnimationCurve curve = EasingCurve::EaseToCurveBruteForce(Ease::EaseInQuad, 5);
    ASSERT_EQ(curve.length(), 5);
    const auto& k = curve.keys();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(k[i].time, i / 4.0f);
        EXPECT_FLOAT_EQ(k[i].value, (i / 4.0f) * (i / 4.0f));
    }
    // The end keys have a neighbour on one side only, and their inward tangents are left flat.
    EXPECT_EQ(k[0].outTangent, 0.0f);
    EXPECT_EQ(k[4].inTangent, 0.0f);
    // Interior tangents are the slope between the neighbours: (0.25 - 0) / 0.5.
    EXPECT_FLOAT_EQ(k[1].inTangent, 0.5f);
    EXPECT_FLOAT_EQ(k[1].outTangent, 0.5f);
    // Neighbours of key 3 are key 2 at height 0.25 and key 4 at height 1, half a unit apart, which
    // gives 1.5.
    EXPECT_FLOAT_EQ(k[3].outTangent, (1.0f - 0.25f) / 0.5f);

    const AnimationCurve fine = EasingCurve::EaseToCurveBruteForce(Ease::EaseOutBounce, 200);
    // These times lie inside the bounce arcs, away from the corners at 1/2.75, 2/2.75 and
    // 2.5/2.75, where smooth keys follow the shape less closely.
    for (float t : {0.2f, 0.5f, 0.8f})
        EXPECT_NEAR(fine.Evaluate(t), EasingFunctions::EaseOutBounce(0, 1, t), 2e-3f);

    // Samples are spaced 1 / (count - 1) apart, which has no value for a count of 1, so it is
    // refused.
    EXPECT_THROW(EasingCurve::EaseToCurveBruteForce(Ease::Linear, 1), std::invalid_argument);
    EXPECT_EQ(ErrorOf([] { EasingCurve::EaseToCurveBruteForce(static_cast<Ease>(-1), 10); }),
              "Undefined Easing Function: -1");
}
