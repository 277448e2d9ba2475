/*
 * Checks the closed-form easing functions, their derivatives and the lookups that map an ease to
 * either one. Fixed numbers pin down single functions; loops over the enumeration then test what
 * the eases share: their end points, scaling to another range, and agreement between slope and
 * derivative. Exceptions to the shared rules are written into those loops, so a new ease is tested
 * there once it is counted in kEaseCount.
 */
#include "framework/tween/EasingFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelvo::Ecs::Tween::Ease;
using Zelvo::Ecs::Tween::EaseName;
using Zelvo::Ecs::Tween::EasingFunctions;
using Zelvo::Ecs::Tween::kEaseCount;

namespace {

struct ClosedFormCase {
    // Called as start, end, value, where end is the target itself and not the distance to it.
    EasingFunctions::Function f;
    float start, end, value, expected;
};

}  // namespace

TEST(EasingFunctions, NamedValues) {
    using F = EasingFunctions;
    // Results are start plus the distance times the eased value. EaseInQuad from 2 to 4 at 1.5
    // gives 2 + 2 * 2.25 = 6.5, well past the target, whereas Linear stops at 4. EaseInOutCubic at
    // 0.75 reaches 1 - 4 * 0.25^3 = 0.9375 of its distance of 2.
    const ClosedFormCase cases[] = {
        {F::EaseInExpo, 0, 1, 0, 1.0f / 1024.0f},       // no special case at 0
        {F::EaseOutExpo, 0, 1, 1, 1.0f - 1.0f / 1024},  // nor at 1
        {F::EaseInElastic, 0, 1, 1, 1},
        {F::EaseOutElastic, 0, 1, 0, 0},
        {F::Linear, 2, 4, 1.5f, 4},         // clamped
        {F::EaseInQuad, 2, 4, 1.5f, 6.5f},  // extrapolates
        {F::EaseOutBounce, 0, 1, 1, 1},
        {F::Step, 0, 1, 0.5f, 1},
        {F::Step, 0, 1, 0.49f, 0},
        {F::EaseInOutSine, 0, 1, 0.5f, 0.5f},
        {F::EaseInOutQuad, 0, 1, 0.25f, 0.125f},
        {F::EaseInOutQuad, 0, 1, 0.75f, 0.875f},
        {F::EaseInOutCubic, 0, 2, 0.75f, 2 * 0.9375f},
        {F::EaseOutQuart, 0, 1, 0.5f, 0.9375f},
        {F::EaseInQuint, 1, 3, 0.5f, 1 + 2 / 32.0f},
        {F::EaseOutCirc, 0, 1, 1, 1},
        {F::EaseInBack, 0, 1, 1, 1},
        {F::EaseOutBack, 0, 1, 0, 0},
        {F::EaseInBounce, 0, 1, 0, 0},
        {F::EaseInOutBounce, 0, 1, 0.5f, 0.5f},
        {F::EaseInOutElastic, 0, 1, 0.5f, 0.5f},
        {F::Spring, 0, 1, 1, 1},
        {F::Spring, 0, 1, 2, 1},  // clamped
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(c.start, c.end, c.value), c.expected, 1e-6f)
            << "start " << c.start << " end " << c.end << " value " << c.value;
    }
    // These two must be exact, not merely close: a tween ending on them lands on its target.
    EXPECT_EQ(F::EaseInElastic(0, 1, 1), 1.0f);
    // An exact comparison, since the tolerance of 1e-6 in the loop above would let a small residue
    // through.
    EXPECT_EQ(F::EaseOutElastic(0, 1, 0), 0.0f);
}

TEST(EasingFunctions, BounceSegmentsMeetAtTheirThresholds) {
    for (float threshold : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
        // The nearest float below the threshold still belongs to the earlier arc, so the two calls
        // test both sides of the joint. The arcs meet at full height, 1.
        const float below = EasingFunctions::EaseOutBounce(0, 1, std::nextafter(threshold, 0.0f));
        const float at = EasingFunctions::EaseOutBounce(0, 1, threshold);
        EXPECT_NEAR(below, 1.0f, 1e-5f) << threshold;
        EXPECT_NEAR(at, 1.0f, 1e-5f) << threshold;
    }
}

// Every ease starts at start and ends at end (within float noise), and scales with end - start.
TEST(EasingFunctions, EveryEaseRunsFromStartToEnd) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto f = EasingFunctions::GetEasingFunction(ease);
        // Stops the test on a null function, because the next lines call it.
        ASSERT_NE(f, nullptr) << EaseName(ease);
        // The expo pair stops 1/1024 short by design.
        const float tolerance =
            ease == Ease::EaseInExpo || ease == Ease::EaseOutExpo || ease == Ease::EaseInOutExpo ? 2e-3f
                                                                                                 : 1e-5f;
        // For the expo eases the gap of 1/1024 is about 0.00098, which fits in 2e-3 but not in
        // 1e-5.
        EXPECT_NEAR(f(0, 1, 0), 0.0f, tolerance) << EaseName(ease);
        EXPECT_NEAR(f(0, 1, 1), 1.0f, tolerance) << EaseName(ease);
        if (ease != Ease::EaseInOutElastic) {  // its halves are normalised to the unit range
            // Running from 3 down to -1 covers a distance of -4, so the result must be 3 - 4 times
            // the unit result. This covers falling ranges as well as scaling.
            EXPECT_NEAR(f(3, -1, 0.3f), 3 - 4 * f(0, 1, 0.3f), 1e-5f) << EaseName(ease);
        }
    }
}

// Each companion matches a central difference of its function away from the kinks.
TEST(EasingFunctions, DerivativesMatchTheirFunctions) {
    // None of these points is 0.5, where Step jumps and the halves of the in-out eases meet; a
    // difference taken across a jump would not match the derivative.
    const float points[] = {0.1f, 0.3f, 0.45f, 0.62f, 0.7f, 0.88f};
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto f = EasingFunctions::GetEasingFunction(ease);
        const auto fd = EasingFunctions::GetEasingFunctionDerivative(ease);
        ASSERT_NE(fd, nullptr) << EaseName(ease);
        for (float v : points) {
            const double h = 1e-3;
            // The range 1 to 3 doubles the slope, so a derivative that forgets the factor end -
            // start fails. The subtraction is done in double to keep its rounding small against
            // the tiny step.
            const double numeric = (static_cast<double>(f(1, 3, static_cast<float>(v + h))) -
                                    f(1, 3, static_cast<float>(v - h))) /
                                   (2 * h);
            const double analytic = fd(1, 3, v);
            // The allowance is 2 percent of the slope for steep curves, and a flat 0.02 where the
            // slope is below 1: a slope of 10 may be off by 0.2.
            EXPECT_NEAR(analytic, numeric, 2e-2 * std::max(1.0, std::abs(numeric)))
                << EaseName(ease) << " at " << v;
        }
    }
    EXPECT_FLOAT_EQ(EasingFunctions::EaseInQuadD(0, 1, 0.5f), 1.0f);
    // The slope of 2^(10 * (v - 1)) at v = 1 is 10 * ln 2.
    EXPECT_FLOAT_EQ(EasingFunctions::EaseInExpoD(0, 1, 1), 10 * EasingFunctions::NATURAL_LOG_OF_2);
}

TEST(EasingFunctions, LookupsOutsideTheEnumerationGiveNoFunction) {
    // Both lookups answer with null instead of throwing, so a caller with an unchecked value must
    // test the pointer before calling it.
    EXPECT_EQ(EasingFunctions::GetEasingFunction(static_cast<Ease>(33)), nullptr);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(static_cast<Ease>(-1)), nullptr);
    EXPECT_EQ(EasingFunctions::GetEasingFunctionDerivative(static_cast<Ease>(33)), nullptr);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(Ease::EaseOutElastic), &EasingFunctions::EaseOutElastic);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(Ease::Step), &EasingFunctions::Step);
    EXPECT_EQ(EasingFunctions::GetEasingFunctionDerivative(Ease::Linear), &EasingFunctions::LinearD);
    EXPECT_EQ(EaseName(Ease::EaseInOutElastic), "EaseInOutElastic");
    // A value without a name is given as its decimal number.
    EXPECT_EQ(EaseName(static_cast<Ease>(33)), "33");
}
