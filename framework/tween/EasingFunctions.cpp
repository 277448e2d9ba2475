/*
 * Computes eases in closed form, each as a pure function of start, end and a progress value,
 * together with the slope of each with respect to that value. Callers get a function pointer from
 * GetEasingFunction or GetEasingFunctionDerivative, which index two tables laid out in the same
 * order. In most eases only Linear and Spring clamp the value, while the elastic ones return their
 * end values outside the range. The InOut forms double the value and run an in half up to 0.5 and
 * an out half after it.
 */
#include "framework/tween/EasingFunctions.h"

#include <array>
#include <cmath>

namespace Zelvo::Ecs::Tween {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kBackOvershoot = 1.70158f;
// The factor makes up for the halving in EaseInOutBack: both EaseInBack and EaseInOutBack dip to
// about -0.1.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// This is 2.75 squared, so 7.5625 v^2 reaches 1 at v = 1 / 2.75 = 0.3636, the first threshold of
// EaseOutBounce. The thresholds and offsets there depend on it.
constexpr float kBounce = 7.5625f;
constexpr float kLn2 = EasingFunctions::NATURAL_LOG_OF_2;

// NaN fails both comparisons and is returned as it is.
float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
float Pow2(float x) {
    return std::pow(2.0f, x);
}
// Angle times pi, doubled, then divided by three: the elastic's period, in this exact order.
float ElasticAngle(float x) {
    return x * kPi * 2.0f / 3.0f;
}
// Slope of ElasticAngle, needed for the chain rule in the elastic derivatives. It has to change
// together with that function.
constexpr float kElasticRate = kPi * 2.0f / 3.0f;

}  // namespace

float EasingFunctions::Linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float EasingFunctions::Spring(float start, float end, float value) {
    // The clamp is required, not just tidy: above 1 the base 1 - t would be negative, and std::pow
    // gives NaN for a negative base with exponent 2.2.
    const float t = Clamp01(value);
    // A sine that speeds up with t, damped by the power of 1 - t, is added to t and then
    // stretched. At t = 1 the damping and the stretch's extra part are both 0, so the result is
    // exactly 1.
    const float s = (std::sin(kPi * t * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * s;
}

// Values outside 0 to 1 are not clamped here: 1.5 gives start + 2.25 times the distance.
float EasingFunctions::EaseInQuad(float start, float end, float value) {
    return start + (end - start) * value * value;
}

// The product value * (value - 2) is negative between 0 and 1, hence the minus: 0.5 gives -(0.5 *
// -1.5) = 0.75 of the way.
float EasingFunctions::EaseOutQuad(float start, float end, float value) {
    return start - (end - start) * value * (value - 2.0f);
}

float EasingFunctions::EaseInOutQuad(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * w * w;
    // Runs from 0 to 1 over the second half. At value 0.5 it is 0 and the formula gives start +
    // 0.5 d, where the first half ended.
    const float u = w - 1.0f;
    return start - 0.5f * d * (u * (u - 2.0f) - 1.0f);
}

float EasingFunctions::EaseInCubic(float start, float end, float value) {
    return start + (end - start) * value * value * value;
}

float EasingFunctions::EaseOutCubic(float start, float end, float value) {
    // Runs from -1 to 0, so the cube rises from -1 to 0 and the added 1 moves it to the range 0 to
    // 1.
    const float u = value - 1.0f;
    return start + (end - start) * (u * u * u + 1.0f);
}

float EasingFunctions::EaseInOutCubic(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * w * w * w;
    // Runs from -1 to 0 in the second half. Value 0.75 gives w = 1.5 and u = -0.5, and so 0.5 *
    // (-0.125 + 2) = 0.9375 of the way.
    const float u = w - 2.0f;
    return start + 0.5f * d * (u * u * u + 2.0f);
}

float EasingFunctions::EaseInQuart(float start, float end, float value) {
    return start + (end - start) * value * value * value * value;
}

float EasingFunctions::EaseOutQuart(float start, float end, float value) {
    const float u = value - 1.0f;
    // An even power is positive for negative u, so the sign is turned round compared with the
    // cubic: 0.5 gives -(0.0625 - 1) = 0.9375.
    return start - (end - start) * (u * u * u * u - 1.0f);
}

float EasingFunctions::EaseInOutQuart(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * w * w * w * w;
    const float u = w - 2.0f;
    return start - 0.5f * d * (u * u * u * u - 2.0f);
}

float EasingFunctions::EaseInQuint(float start, float end, float value) {
    return start + (end - start) * value * value * value * value * value;
}

float EasingFunctions::EaseOutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    return start + (end - start) * (u * u * u * u * u + 1.0f);
}

float EasingFunctions::EaseInOutQuint(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * w * w * w * w * w;
    // The fifth power keeps the sign of u, so this half has the same form as EaseInOutCubic.
    const float u = w - 2.0f;
    return start + 0.5f * d * (u * u * u * u * u + 2.0f);
}

float EasingFunctions::EaseInSine(float start, float end, float value) {
    const float d = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so taking it from the full distance starts
    // slowly.
    return start + d - d * std::cos(value * kHalfPi);
}

float EasingFunctions::EaseOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * kHalfPi);
}

float EasingFunctions::EaseInOutSine(float start, float end, float value) {
    // A half turn takes the cosine from 1 to -1, which covers both halves without a branch; at 0.5
    // it is 0 and the result is halfway.
    return start - 0.5f * (end - start) * (std::cos(kPi * value) - 1.0f);
}

// No special case at 0 or 1: the expo eases start at 1/1024 and stop 1/1024 short.
float EasingFunctions::EaseInExpo(float start, float end, float value) {
    return start + (end - start) * Pow2(10.0f * (value - 1.0f));
}

float EasingFunctions::EaseOutExpo(float start, float end, float value) {
    return start + (end - start) * (1.0f - Pow2(-10.0f * value));
}

float EasingFunctions::EaseInOutExpo(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * Pow2(10.0f * (w - 1.0f));
    // At w = 1 both branches give 0.5 d. Each half is scaled by 0.5, so the gaps at the two ends
    // are 1/2048 of the distance.
    return start + 0.5f * d * (2.0f - Pow2(-10.0f * (w - 1.0f)));
}

// The value must lie between -1 and 1, or the root is taken of a negative number and the result is
// NaN. 0.6 gives a root of 0.8 and so 0.2 of the way.
float EasingFunctions::EaseInCirc(float start, float end, float value) {
    return start - (end - start) * (std::sqrt(1.0f - value * value) - 1.0f);
}

float EasingFunctions::EaseOutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    // Value 0.4 gives u = -0.6 and a root of 0.8. The value must lie between 0 and 2 to keep the
    // root real.
    return start + (end - start) * std::sqrt(1.0f - u * u);
}

float EasingFunctions::EaseInOutCirc(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return start - 0.5f * d * (std::sqrt(1.0f - w * w) - 1.0f);
    const float u = w - 2.0f;
    return start + 0.5f * d * (std::sqrt(1.0f - u * u) + 1.0f);
}

float EasingFunctions::EaseOutBounce(float start, float end, float value) {
    const float d = end - start;
    // Each piece is the same parabola moved sideways and up, and all of them reach 1 at the
    // thresholds. At 0.72727 the second gives 7.5625 * 0.1818^2 + 0.75 = 1.
    if (value < 0.36363637f) return start + d * (kBounce * value * value);
    if (value < 0.72727275f) {
        const float u = value - 0.54545456f;
        return start + d * (kBounce * u * u + 0.75f);
    }
    // The last threshold is compared in double precision, as the tuned curves were made that way.
    if (static_cast<double>(value) < 0.9090909090909091) {
        const float u = value - 0.8181818f;
        return start + d * (kBounce * u * u + 0.9375f);
    }
    const float u = value - 0.95454544f;
    return start + d * (kBounce * u * u + 0.984375f);
}

float EasingFunctions::EaseInBounce(float start, float end, float value) {
    const float d = end - start;
    // The out form run backwards and turned upside down. It is called with start 0 so that it
    // returns just a distance, which can be taken from d.
    return start + d - EaseOutBounce(0.0f, d, 1.0f - value);
}

float EasingFunctions::EaseInOutBounce(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    // The inner call again uses start 0. At value 0.5 the other branch applies, where the bounce
    // term is 0 and the result is start + 0.5 d.
    if (value < 0.5f) return start + 0.5f * (d - EaseOutBounce(0.0f, d, 1.0f - w));
    return start + 0.5f * d + 0.5f * EaseOutBounce(0.0f, d, w - 1.0f);
}

float EasingFunctions::EaseInBack(float start, float end, float value) {
    // Below value 0.63 the bracket is negative, so the result goes to the far side of start, by
    // about 0.1 of the distance near 0.42.
    return start + (end - start) * value * value * ((kBackOvershoot + 1.0f) * value - kBackOvershoot);
}

float EasingFunctions::EaseOutBack(float start, float end, float value) {
    const float u = value - 1.0f;
    // At value 0, u is -1 and the bracket is -1, so the added 1 brings the result back to start.
    // Near the end the bracket is positive and the result passes end.
    return start + (end - start) * (u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f);
}

float EasingFunctions::EaseInOutBack(float start, float end, float value) {
    const float d = end - start;
    const float s = kBackOvershootInOut;
    const float w = value * 2.0f;
    if (w < 1.0f) return start + 0.5f * d * (w * w * ((s + 1.0f) * w - s));
    const float u = w - 2.0f;
    return start + 0.5f * d * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

float EasingFunctions::EaseInElastic(float start, float end, float value) {
    const float d = end - start;
    // Pins the start: at 0 the formula itself would give about -0.0005 of the distance, not 0.
    if (value <= 0.0f) return start;
    if (value >= 1.0f) return start + d;
    return start - d * Pow2(10.0f * value - 10.0f) * std::sin(ElasticAngle(value * 10.0f - 10.75f));
}

float EasingFunctions::EaseOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value <= 0.0f) return start;
    // Pins the end in the same way, since the formula would stop about 0.0005 past it.
    if (value >= 1.0f) return start + d;
    return start + d * (Pow2(-10.0f * value) * std::sin(ElasticAngle(value * 10.0f - 0.75f)) + 1.0f);
}

// The halves join in the normalised range: exact for start 0 and end 1, the only range in use.
float EasingFunctions::EaseInOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value <= 0.0f) return start;
    if (value >= 1.0f) return start + d;
    const float w = value * 2.0f;
    if (w < 1.0f) return 0.5f * EaseInElastic(start, end, w);
    // Value 0.5 gives w = 1 and comes here; EaseOutElastic then returns its start, so with start 0
    // the result is 0.5.
    return 0.5f * EaseOutElastic(start, end, w - 1.0f) + 0.5f;
}

float EasingFunctions::Step(float start, float end, float value) {
    // Value 0.5 itself already yields end, in agreement with EasingCurve::StepCurve.
    return value < 0.5f ? start : end;
}

// ---- derivatives ----

float EasingFunctions::LinearD(float start, float end, float value) {
    // The slope is 0 outside 0 to 1 because Linear clamps there; at exactly 0 and 1 the full slope
    // still counts.
    return value < 0.0f || value > 1.0f ? 0.0f : end - start;
}

float EasingFunctions::SpringD(float start, float end, float value) {
    // Spring is constant outside the range, and leaving early also keeps negative bases away from
    // std::pow.
    if (value < 0.0f || value > 1.0f) return 0.0f;
    const float t = value;
    const float angle = kPi * t * (0.2f + 2.5f * t * t * t);
    // Derivative of the angle: pi * (0.2 t + 2.5 t^4) becomes pi * (0.2 + 10 t^3).
    const float angleD = kPi * (0.2f + 10.0f * t * t * t);
    const float g = std::sin(angle) * std::pow(1.0f - t, 2.2f) + t;
    const float gD = std::cos(angle) * angleD * std::pow(1.0f - t, 2.2f) -
                     std::sin(angle) * 2.2f * std::pow(1.0f - t, 1.2f) + 1.0f;
    const float h = 1.0f + 1.2f * (1.0f - t);
    // Product rule for g * h, where h falls at the constant rate 1.2.
    return (end - start) * (gD * h - 1.2f * g);
}

float EasingFunctions::EaseInQuadD(float start, float end, float value) {
    return 2.0f * (end - start) * value;
}

float EasingFunctions::EaseOutQuadD(float start, float end, float value) {
    return -(end - start) * (2.0f * value - 2.0f);
}

float EasingFunctions::EaseInOutQuadD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    // The outer 0.5, the 2 from squaring and the 2 from w = 2 * value multiply to 2.
    if (w < 1.0f) return 2.0f * d * w;
    return -2.0f * d * (w - 2.0f);
}

float EasingFunctions::EaseInCubicD(float start, float end, float value) {
    return 3.0f * (end - start) * value * value;
}

float EasingFunctions::EaseOutCubicD(float start, float end, float value) {
    const float u = value - 1.0f;
    return 3.0f * (end - start) * u * u;
}

float EasingFunctions::EaseInOutCubicD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    // The slope depends on an even power of u, so one formula serves both halves without a sign
    // change.
    const float u = w < 1.0f ? w : w - 2.0f;
    return 3.0f * d * u * u;
}

float EasingFunctions::EaseInQuartD(float start, float end, float value) {
    return 4.0f * (end - start) * value * value * value;
}

float EasingFunctions::EaseOutQuartD(float start, float end, float value) {
    const float u = value - 1.0f;
    return -4.0f * (end - start) * u * u * u;
}

float EasingFunctions::EaseInOutQuartD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return 4.0f * d * w * w * w;
    const float u = w - 2.0f;
    // In this half u is at most 0 for values up to 1, so its cube is too; the minus makes the
    // slope positive.
    return -4.0f * d * u * u * u;
}

float EasingFunctions::EaseInQuintD(float start, float end, float value) {
    return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunctions::EaseOutQuintD(float start, float end, float value) {
    const float u = value - 1.0f;
    return 5.0f * (end - start) * u * u * u * u;
}

float EasingFunctions::EaseInOutQuintD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    const float u = w < 1.0f ? w : w - 2.0f;
    return 5.0f * d * u * u * u * u;
}

float EasingFunctions::EaseInSineD(float start, float end, float value) {
    return (end - start) * kHalfPi * std::sin(value * kHalfPi);
}

float EasingFunctions::EaseOutSineD(float start, float end, float value) {
    return (end - start) * kHalfPi * std::cos(value * kHalfPi);
}

float EasingFunctions::EaseInOutSineD(float start, float end, float value) {
    return 0.5f * kPi * (end - start) * std::sin(kPi * value);
}

float EasingFunctions::EaseInExpoD(float start, float end, float value) {
    // Differentiating 2^(10 v) brings down the factor 10 ln 2, so the slope is that multiple of
    // the eased distance.
    return 10.0f * NATURAL_LOG_OF_2 * (end - start) * Pow2(10.0f * (value - 1.0f));
}

float EasingFunctions::EaseOutExpoD(float start, float end, float value) {
    return 10.0f * NATURAL_LOG_OF_2 * (end - start) * Pow2(-10.0f * value);
}

float EasingFunctions::EaseInOutExpoD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return 10.0f * NATURAL_LOG_OF_2 * d * Pow2(10.0f * (w - 1.0f));
    // Dividing by the power is the same as using the negated exponent, so both branches agree at w
    // = 1.
    return 10.0f * NATURAL_LOG_OF_2 * d / Pow2(10.0f * (w - 1.0f));
}

float EasingFunctions::EaseInCircD(float start, float end, float value) {
    // 0.6 gives 0.6 / 0.8 = 0.75. At value 1 the root is 0, and with start and end apart the slope
    // is infinite.
    return (end - start) * value / std::sqrt(1.0f - value * value);
}

float EasingFunctions::EaseOutCircD(float start, float end, float value) {
    const float u = value - 1.0f;
    return -(end - start) * u / std::sqrt(1.0f - u * u);
}

float EasingFunctions::EaseInOutCircD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return d * w / std::sqrt(1.0f - w * w);
    const float u = w - 2.0f;
    return -d * u / std::sqrt(1.0f - u * u);
}

float EasingFunctions::EaseOutBounceD(float start, float end, float value) {
    // The same segments as EaseOutBounce: each is 7.5625 (v - offset)^2 plus a constant.
    const float d = end - start;
    // The tests run in rising order and a later match replaces an earlier one, so the last
    // threshold passed decides. Constants drop out of a slope, which leaves only the offset: 0.8
    // gives 2 * 7.5625 * (0.8 - 0.8181818), about -0.275.
    float offset = 0.0f;
    if (value >= 0.36363637f) offset = 0.54545456f;
    if (value >= 0.72727275f) offset = 0.8181818f;
    // Compared in double like the test in EaseOutBounce, so both functions choose the same piece
    // for a value at the border.
    if (static_cast<double>(value) >= 0.9090909090909091) offset = 0.95454544f;
    return 2.0f * kBounce * d * (value - offset);
}

float EasingFunctions::EaseInBounceD(float start, float end, float value) {
    // The minus in front of EaseOutBounce and the minus from 1 - value cancel, so the slope keeps
    // its sign.
    return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}

float EasingFunctions::EaseInOutBounceD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    // The 0.5 scale and the doubled value cancel, so no factor is left in either branch.
    if (value < 0.5f) return EaseOutBounceD(0.0f, d, 1.0f - w);
    return EaseOutBounceD(0.0f, d, w - 1.0f);
}

float EasingFunctions::EaseInBackD(float start, float end, float value) {
    // Derivative of (s + 1) v^3 - s v^2 with s the overshoot. It is negative until v is about
    // 0.42, while the motion pulls back.
    return (end - start) * (3.0f * (kBackOvershoot + 1.0f) * value * value - 2.0f * kBackOvershoot * value);
}

float EasingFunctions::EaseOutBackD(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (3.0f * (kBackOvershoot + 1.0f) * u * u + 2.0f * kBackOvershoot * u);
}

float EasingFunctions::EaseInOutBackD(float start, float end, float value) {
    const float d = end - start;
    const float s = kBackOvershootInOut;
    const float w = value * 2.0f;
    if (w < 1.0f) return d * (3.0f * (s + 1.0f) * w * w - 2.0f * s * w);
    const float u = w - 2.0f;
    return d * (3.0f * (s + 1.0f) * u * u + 2.0f * s * u);
}

float EasingFunctions::EaseInElasticD(float start, float end, float value) {
    if (value <= 0.0f || value >= 1.0f) return 0.0f;
    const float amplitude = Pow2(10.0f * value - 10.0f);
    const float angle = ElasticAngle(value * 10.0f - 10.75f);
    // Product rule: the first term comes from the growing amplitude, the second from the turning
    // angle.
    return -(end - start) * amplitude *
           (10.0f * kLn2 * std::sin(angle) + 10.0f * kElasticRate * std::cos(angle));
}

float EasingFunctions::EaseOutElasticD(float start, float end, float value) {
    if (value <= 0.0f || value >= 1.0f) return 0.0f;
    const float amplitude = Pow2(-10.0f * value);
    const float angle = ElasticAngle(value * 10.0f - 0.75f);
    return (end - start) * amplitude *
           (-10.0f * kLn2 * std::sin(angle) + 10.0f * kElasticRate * std::cos(angle));
}

float EasingFunctions::EaseInOutElasticD(float start, float end, float value) {
    if (value <= 0.0f || value >= 1.0f) return 0.0f;
    const float w = value * 2.0f;
    // The inner functions are scaled by 0.5 and run at twice the speed, so their slopes can be
    // returned unchanged.
    if (w < 1.0f) return EaseInElasticD(start, end, w);
    return EaseOutElasticD(start, end, w - 1.0f);
}

float EasingFunctions::StepD(float, float, float) {
    return 0.0f;
}

namespace {

using F = EasingFunctions;
using Table = std::array<EasingFunctions::Function, kEaseCount>;

// Indexed by the Ease value.
constexpr Table kFunctions = {
    F::EaseInQuad,      F::EaseOutQuad,      F::EaseInOutQuad, F::EaseInCubic,    F::EaseOutCubic,
    F::EaseInOutCubic,  F::EaseInQuart,      F::EaseOutQuart,  F::EaseInOutQuart, F::EaseInQuint,
    F::EaseOutQuint,    F::EaseInOutQuint,   F::EaseInSine,    F::EaseOutSine,    F::EaseInOutSine,
    F::EaseInExpo,      F::EaseOutExpo,      F::EaseInOutExpo, F::EaseInCirc,     F::EaseOutCirc,
    F::EaseInOutCirc,   F::Linear,           F::Spring,        F::EaseInBounce,   F::EaseOutBounce,
    F::EaseInOutBounce, F::EaseInBack,       F::EaseOutBack,   F::EaseInOutBack,  F::EaseInElastic,
    F::EaseOutElastic,  F::EaseInOutElastic, F::Step};

// Must list the eases in the same order as kFunctions, since one index serves both. The array
// length is fixed, so a forgotten entry still compiles and leaves a null pointer in the last
// place.
constexpr Table kDerivatives = {
    F::EaseInQuadD,      F::EaseOutQuadD,      F::EaseInOutQuadD, F::EaseInCubicD,    F::EaseOutCubicD,
    F::EaseInOutCubicD,  F::EaseInQuartD,      F::EaseOutQuartD,  F::EaseInOutQuartD, F::EaseInQuintD,
    F::EaseOutQuintD,    F::EaseInOutQuintD,   F::EaseInSineD,    F::EaseOutSineD,    F::EaseInOutSineD,
    F::EaseInExpoD,      F::EaseOutExpoD,      F::EaseInOutExpoD, F::EaseInCircD,     F::EaseOutCircD,
    F::EaseInOutCircD,   F::LinearD,           F::SpringD,        F::EaseInBounceD,   F::EaseOutBounceD,
    F::EaseInOutBounceD, F::EaseInBackD,       F::EaseOutBackD,   F::EaseInOutBackD,  F::EaseInElasticD,
    F::EaseOutElasticD,  F::EaseInOutElasticD, F::StepD};

// Values outside the enumeration give null instead of an exception, so callers must test the
// pointer before calling it, as EaseToCurveBruteForce does.
EasingFunctions::Function Lookup(const Table& table, Ease ease) {
    const auto index = static_cast<int32_t>(ease);
    if (index < 0 || index >= kEaseCount) return nullptr;
    return table[static_cast<size_t>(index)];
}

}  // namespace

EasingFunctions::Function EasingFunctions::GetEasingFunction(Ease easingFunction) {
    return Lookup(kFunctions, easingFunction);
}

EasingFunctions::Function EasingFunctions::GetEasingFunctionDerivative(Ease easingFunction) {
    return Lookup(kDerivatives, easingFunction);
}

}  // namespace Zelvo::Ecs::Tween
