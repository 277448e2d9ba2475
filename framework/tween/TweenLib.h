#pragma once
// The tween kinds callers put into a tween list. A kind is a value interface (where the value goes:
// world or local position, rotation, local scale, anchored position; see ITween.h) and a path (how
// the value moves from its start at the curve value t). Timing, delay, looping, start capture and
// end actions are common (ITween). Every kind has a constructor without a start value (the start
// is read from the scene object the first time the tween runs) and one with it:
//   MoveTween(curve, duration, [start,] target, delay)

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "framework/tween/ITween.h"
#include "framework/tween/Punch.h"
#include "framework/tween/Shake.h"

namespace Zelvo::Ecs::Tween {

// The paths. Each names its parameters (the constructor's, after the start) and has a start that
// is given or captured, and its value at t (not clamped: eases may overshoot).
namespace TweenPaths {

using engine::Vector3;

// A straight line from the start to the target.
struct Line {
    using Parameters = std::tuple<Vector3>;
    explicit Line(Vector3 target) : target(target) {}
    void SetStart(Vector3 value) { start = value; }
    Vector3 At(float t) const { return start + (target - start) * t; }

    Vector3 start;
    Vector3 target;
};

// Quadratic Bezier from the start through the pull of the control point to the target.
struct Bezier {
    using Parameters = std::tuple<Vector3, Vector3>;
    Bezier(Vector3 control, Vector3 target) : control(control), target(target) {}
    void SetStart(Vector3 value) { start = value; }
    Vector3 At(float t) const {
        const Vector3 a = start + (control - start) * t;
        const Vector3 b = control + (target - control) * t;
        return a + (b - a) * t;
    }

    Vector3 start;
    Vector3 control;
    Vector3 target;
};

// Hops along a straight line; each hop tops out height / 2 above the line. 0 hops: the line.
struct Jump {
    using Parameters = std::tuple<float, Vector3, int32_t>;
    Jump(float height, Vector3 target, int32_t count) : target(target), height(height), count(count) {}
    void SetStart(Vector3 value) { start = value; }
    Vector3 At(float t) const;

    Vector3 start;
    Vector3 target;
    float height = 0;
    int32_t count = 0;
};

// Punch and Shake are paths too (Punch.h, Shake.h).

}  // namespace TweenPaths

// One tween kind: Target is the value interface, Path the path; rotations read the path's value as
// Euler angles in degrees, so -360 about z is one full turn.
template <class Target, class Path, class Parameters = typename Path::Parameters>
class PathTween;

template <class Target, class Path, class... P>
class PathTween<Target, Path, std::tuple<P...>> final : public Target {
  public:
    using Value = decltype(std::declval<const Target&>().Evaluate(0.0f));

    PathTween(const engine::AnimationCurve& curve, float duration, engine::Vector3 start, P... parameters,
              float delay)
        : Target(curve, duration, delay, true), path(parameters...) {
        path.SetStart(start);
    }
    PathTween(const engine::AnimationCurve& curve, float duration, P... parameters, float delay)
        : Target(curve, duration, delay, false), path(parameters...) {}

    void SetStartValue(engine::Vector3 start) override {
        path.SetStart(start);
        this->StartValueAssigned = true;
    }
    Value Evaluate(float t) const override {
        if constexpr (std::is_same_v<Value, engine::Quaternion>)
            return engine::Quaternion::Euler(path.At(t));
        else
            return path.At(t);
    }

    Path path;
};

struct TweenLib {
    using MoveTween = PathTween<IPositionTween, TweenPaths::Line>;
    using LocalMoveTween = PathTween<ILocalPositionTween, TweenPaths::Line>;
    using AnchoredPositionTween = PathTween<IAnchorPositionTween, TweenPaths::Line>;
    using RotateTween = PathTween<IRotationTween, TweenPaths::Line>;
    using LocalRotateTween = PathTween<ILocalRotationTween, TweenPaths::Line>;
    using ScaleTween = PathTween<ILocalScaleTween, TweenPaths::Line>;
    using BezierTween = PathTween<IPositionTween, TweenPaths::Bezier>;
    using LocalBezierTween = PathTween<ILocalPositionTween, TweenPaths::Bezier>;
    using JumpTween = PathTween<IPositionTween, TweenPaths::Jump>;
    // A damped swing around the start that ends back on it.
    using PunchPositionTween = PathTween<IPositionTween, Punch>;
    using PunchScaleTween = PathTween<ILocalScaleTween, Punch>;
    // A random walk around the start that ends back on it.
    using ShakePositionTween = PathTween<IPositionTween, Shake>;
    using ShakeScaleTween = PathTween<ILocalScaleTween, Shake>;
    using ShakeRotateTween = PathTween<IRotationTween, Shake>;
};

}  // namespace Zelvo::Ecs::Tween
