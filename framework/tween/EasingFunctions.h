/*
 * Turns progress along a tween into a number between two given ends, or for some eases beyond
 * them, and gives the slope of the same ease at the same point. Each member of Ease has one value
 * function here and one derivative, whose name adds a D. Code that knows its ease in advance can
 * call them directly; code holding an Ease value asks one of the two lookups at the end for a
 * pointer, tests it for null and calls it with the same three arguments. The class declares no
 * mutable state, so no set-up call is needed.
 */
#pragma once
// Closed-form eases of the (start, end, value) form. value runs 0..1 over the tween and is not
// clamped unless the function says so, so callers can extrapolate past either end.

#include "framework/tween/Ease.h"

namespace Zelvo::Ecs::Tween {

class EasingFunctions {
  public:
    // A plain function pointer: lookups cost nothing and a null pointer means "no such ease".
    using Function = float (*)(float start, float end, float value);

    // The factor that differentiating a power of two brings in: 2^(10x) has the slope 10 * ln 2 *
    // 2^(10x), about 6.93 at x = 0.
    static constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

    // Swapped arguments still compile, as all three are floats. Linear(10, 20, 0.25) is 12.5, and
    // a value of 1.5 carries on to 25.
    static float Linear(float start, float end, float value);
    // Linear and Spring stand first here but are 21 and 22 in Ease, so a table indexed by Ease
    // must follow the enumeration's order, not this list's.
    static float Spring(float start, float end, float value);
    // In starts slowly, Out ends slowly, and InOut joins the two half way. From 0 to 10 at 0.5,
    // value squared gives 2.5 for In, and its mirror 1 - (1 - value)^2 gives 7.5 for Out.
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // The back and elastic eases leave the start..end range even while value stays within 0..1, so
    // a caller that needs a bounded result has to clamp it.
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);
    static float Step(float start, float end, float value);

    // Derivatives with respect to value, for callers that need a speed along the ease.
    static float LinearD(float start, float end, float value);
    // The slope is per unit of value, not per second; divide by the duration for a speed. Linear
    // from 2 to 6 has slope 4, which over a two-second tween is 2 per second.
    static float SpringD(float start, float end, float value);
    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
    static float StepD(float start, float end, float value);

    // Null for a value outside the enumeration.
    static Function GetEasingFunction(Ease easingFunction);
    // Both lookups return the same pointer type, so the compiler cannot tell a slope from a value
    // if they are mixed up. static_cast<Ease>(33) gives null, where EaseCurveDatabase::Get throws.
    static Function GetEasingFunctionDerivative(Ease easingFunction);
};

}  // namespace Zelvo::Ecs::Tween
