/*
 * Builds keyframed curves for eases by two routes: EaseToCurve converts the control points picked
 * by StripOf into weighted keys, while EaseToCurveBruteForce samples the closed form from
 * EasingFunctions. On the strip route the returning BezierToCurve only wraps the pointer overload,
 * which does the work. Linear and Step have no strip and are built directly. The one piece of
 * shared state is s_ThrowException, read by BezierToCurve alone.
 */
#include "framework/tween/EasingCurve.h"

#include <stdexcept>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "framework/tween/EasingFunctions.h"

namespace Zelvo::Ecs::Tween {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;

namespace {

// Weights are not set here because they depend on the adjoining segment; BezierToCurve fills each
// side that borders one. The first key's in side and the last key's out side keep tangent 0.
Keyframe Anchor(Vector2 p) {
    Keyframe key;
    key.time = p.x;
    key.value = p.y;
    key.inTangent = 0;
    key.outTangent = 0;
    key.weightedMode = engine::WeightedMode::Both;
    return key;
}

// Unlike Anchor, this leaves the weighted mode and the weights at the Keyframe defaults.
Keyframe Flat(float time, float value) {
    Keyframe key;
    key.time = time;
    key.value = value;
    key.inTangent = 0;
    key.outTangent = 0;
    return key;
}

// Returns the exception rather than throwing it, so both callers share one message and keep the
// throw visible.
std::invalid_argument UndefinedEase(Ease ease) {
    return std::invalid_argument("Undefined Easing Function: " + EaseName(ease));
}

}  // namespace

// With the checks off, a strip of fewer than 4 points comes back as a default-constructed curve.
AnimationCurve EasingCurve::BezierToCurve(Strip controlPointStrips) {
    AnimationCurve curve;
    BezierToCurve(&curve, controlPointStrips);
    return curve;
}

void EasingCurve::BezierToCurve(AnimationCurve* outCurve, Strip controlPointStrips) {
    const size_t n = controlPointStrips.size();
    if (s_ThrowException) {
        if (n < 4) throw std::invalid_argument("The number of control point strips should more than 4!");
        // Must follow the test above: n is unsigned, so n - 4 would wrap for a shorter strip. 7
        // points pass (3 % 3 is 0), 6 points throw.
        if ((n - 4) % 3 != 0)
            throw std::invalid_argument("The number of control point strips N should be (N-4)%3==0");
    }
    if (n < 4) {  // checks off: nothing sensible to build, and the strip must not be overrun
        if (outCurve != nullptr) *outCurve = AnimationCurve();
        return;
    }
    // Neighbouring segments share an anchor, so 13 points give 4 segments and 5 keys. With the
    // checks off the division rounds down: 6 points give 1 segment and the last two points are
    // ignored.
    const size_t segments = (n - 4) / 3 + 1;
    const auto& p = controlPointStrips;
    std::vector<Keyframe> keys(segments + 1);
    keys[0] = Anchor(p[0]);
    for (size_t s = 0; s < segments; ++s) {
        const Vector2 p0 = p[3 * s];
        const Vector2 c1 = p[3 * s + 1];
        const Vector2 c2 = p[3 * s + 2];
        const Vector2 p1 = p[3 * s + 3];
        // Both weights are divided by this, so two neighbouring anchors must not share a time.
        const float span = p1.x - p0.x;
        keys[s].outTangent = Tangent(p0, c1);
        keys[s].outWeight = Weight(p0, c1, span);
        // Replaces the whole key, so it has to come before the in side is set. The next pass adds
        // this key's out side.
        keys[s + 1] = Anchor(p1);
        keys[s + 1].inTangent = Tangent(c2, p1);
        keys[s + 1].inWeight = Weight(c2, p1, span);
    }
    AnimationCurve filled(std::move(keys));
    if (outCurve != nullptr) *outCurve = std::move(filled);
}

AnimationCurve EasingCurve::StepCurve() {
    // Two keys share time 0.5, which makes the jump; their order, value 0 and then value 1, makes
    // it go upwards.
    return AnimationCurve({Flat(0.0f, 0.0f), Flat(0.5f, 0.0f), Flat(0.5f, 1.0f), Flat(1.0f, 1.0f)});
}

AnimationCurve EasingCurve::EaseToCurve(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        case Ease::Step:
            return StepCurve();
        default: {
            // The strip views a static array, so it outlives this call. Linear and Step must be
            // handled above, since their empty strips would be reported as undefined.
            const Strip strip = StripOf(ease);
            if (strip.empty()) throw UndefinedEase(ease);
            return BezierToCurve(strip);
        }
    }
}

AnimationCurve EasingCurve::EaseToCurveBruteForce(Ease ease, int segements) {
    const EasingFunctions::Function f = EasingFunctions::GetEasingFunction(ease);
    if (f == nullptr) throw UndefinedEase(ease);
    // One key would sit at time 0/0.
    if (segements < 2) throw std::invalid_argument("EaseToCurveBruteForce needs at least 2 segments");
    std::vector<Keyframe> keys(static_cast<size_t>(segements));
    for (int i = 0; i < segements; ++i) {
        // segements counts keys, not gaps, so dividing by one less puts the last key exactly at 1:
        // 5 keys sit at 0, 0.25, 0.5, 0.75 and 1.
        const float time = static_cast<float>(i) / static_cast<float>(segements - 1);
        keys[static_cast<size_t>(i)] = Flat(time, f(0.0f, 1.0f, time));
    }
    // Smoothing at weight 0: each interior tangent is the slope between its neighbours.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        // EaseInQuad with 5 keys gives the key at 0.25 a slope of (0.25 - 0) / (0.5 - 0) = 0.5.
        // The first and last keys have one neighbour and keep tangent 0.
        const Keyframe& prev = keys[i - 1];
        const Keyframe& next = keys[i + 1];
        const float slope = (next.value - prev.value) / (next.time - prev.time);
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

EasingCurve::Strip EasingCurve::StripOf(Ease ease) {
    switch (ease) {
        case Ease::EaseInQuad:
            return EaseInQuad;
        case Ease::EaseOutQuad:
            return EaseOutQuad;
        case Ease::EaseInOutQuad:
            return EaseInOutQuad;
        case Ease::EaseInCubic:
            return EaseInCubic;
        case Ease::EaseOutCubic:
            return EaseOutCubic;
        case Ease::EaseInOutCubic:
            return EaseInOutCubic;
        case Ease::EaseInQuart:
            return EaseInQuart;
        case Ease::EaseOutQuart:
            return EaseOutQuart;
        case Ease::EaseInOutQuart:
            return EaseInOutQuart;
        case Ease::EaseInQuint:
            return EaseInQuint;
        case Ease::EaseOutQuint:
            return EaseOutQuint;
        case Ease::EaseInOutQuint:
            return EaseInOutQuint;
        case Ease::EaseInSine:
            return EaseInSine;
        case Ease::EaseOutSine:
            return EaseOutSine;
        case Ease::EaseInOutSine:
            return EaseInOutSine;
        case Ease::EaseInExpo:
            return EaseInExpo;
        case Ease::EaseOutExpo:
            return EaseOutExpo;
        case Ease::EaseInOutExpo:
            return EaseInOutExpo;
        case Ease::EaseInCirc:
            return EaseInCirc;
        case Ease::EaseOutCirc:
            return EaseOutCirc;
        case Ease::EaseInOutCirc:
            return EaseInOutCirc;
        case Ease::Spring:
            return Spring;
        case Ease::EaseInBounce:
            return EaseInBounce;
        case Ease::EaseOutBounce:
            return EaseOutBounce;
        case Ease::EaseInOutBounce:
            return EaseInOutBounce;
        case Ease::EaseInBack:
            return EaseInBack;
        case Ease::EaseOutBack:
            return EaseOutBack;
        case Ease::EaseInOutBack:
            return EaseInOutBack;
        case Ease::EaseInElastic:
            return EaseInElastic;
        case Ease::EaseOutElastic:
            return EaseOutElastic;
        case Ease::EaseInOutElastic:
            return EaseInOutElastic;
        case Ease::Linear:
        case Ease::Step:
            break;
    }
    return {};
}

}  // namespace Zelvo::Ecs::Tween
