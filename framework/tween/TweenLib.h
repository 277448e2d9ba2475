/*
 * Turns an eased progress value into a position, rotation or scale. A kind's base class decides
 * which property the result is written to; the kind itself holds only its start and end data and
 * never touches the scene object. The updater calls SetStartValue if no start was given, then
 * Evaluate with the curve's value each time it writes, so Evaluate must not run before a start is
 * known. Straight-line, Bezier and hop kinds compute the value themselves, while punch and shake
 * kinds hand the work to a helper they own.
 */
#pragma once
// The tween kinds callers put into a tween list. A kind only turns the curve value into its
// animated value; timing, delay, looping, start capture and end actions are common (ITween).
// Every kind has a constructor without a start value (the start is read from the scene object the
// first time the tween runs) and one with it.

#include <cstdint>

#include "engine/core/Math.h"
#include "framework/tween/ITween.h"
#include "framework/tween/Punch.h"
#include "framework/tween/Shake.h"

namespace Zelvo::Ecs::Tween {

struct TweenLib {
    using AnimationCurve = engine::AnimationCurve;
    using Quaternion = engine::Quaternion;
    using Vector3 = engine::Vector3;

    // World position, straight line.
    class MoveTween final : public IPositionTween {
      public:
        // Passing true marks the start as known, so the updater leaves startPos alone and the
        // tween begins there even if the object stands elsewhere.
        MoveTween(const AnimationCurve& curve, float duration, Vector3 startPos, Vector3 targetPos,
                  float delay)
            : IPositionTween(curve, duration, delay, true), startPos(startPos), targetPos(targetPos) {}
        // Passing false leaves startPos to be filled by SetStartValue once the delay is spent, so
        // the tween begins wherever the object has got to by then.
        MoveTween(const AnimationCurve& curve, float duration, Vector3 targetPos, float delay)
            : IPositionTween(curve, duration, delay, false), targetPos(targetPos) {}

        // Setting the flag is what makes the capture happen once. Without it every write would
        // take the object's current position as a new start, and the path would no longer be a
        // plain blend of two fixed points.
        void SetStartValue(Vector3 start) override {
            startPos = start;
            StartValueAssigned = true;
        }
        // With start x 2 and target x 10, t = 0.25 gives 4. t is not clamped, so a curve value of
        // 1.1 gives 10.8, past the target.
        Vector3 Evaluate(float t) const override { return startPos + (targetPos - startPos) * t; }

        Vector3 startPos;
        Vector3 targetPos;
    };

    // Same blend as MoveTween, but in the parent's space: start and result go through the
    // transform's local position, so both points must be given relative to the parent.
    class LocalMoveTween final : public ILocalPositionTween {
      public:
        LocalMoveTween(const AnimationCurve& curve, float duration, Vector3 startPos, Vector3 targetPos,
                       float delay)
            : ILocalPositionTween(curve, duration, delay, true), StartPos(startPos), TargetPos(targetPos) {}
        LocalMoveTween(const AnimationCurve& curve, float duration, Vector3 targetPos, float delay)
            : ILocalPositionTween(curve, duration, delay, false), TargetPos(targetPos) {}

        void SetStartValue(Vector3 start) override {
            StartPos = start;
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return StartPos + (TargetPos - StartPos) * t; }

        Vector3 StartPos;
        Vector3 TargetPos;
    };

    // Moves a UI rectangle by its anchoredPosition, so it takes effect only in a list held by
    // UiRectTweenComponent. In a transform list its time runs but nothing is written.
    class AnchoredPositionTween final : public IAnchorPositionTween {
      public:
        AnchoredPositionTween(const AnimationCurve& curve, float duration, Vector3 startPos,
                              Vector3 targetPos, float delay)
            : IAnchorPositionTween(curve, duration, delay, true), startPos(startPos), targetPos(targetPos) {}
        AnchoredPositionTween(const AnimationCurve& curve, float duration, Vector3 targetPos, float delay)
            : IAnchorPositionTween(curve, duration, delay, false), targetPos(targetPos) {}

        // A captured start arrives with z = 0, because the rectangle's anchored position has only
        // x and y. The z of the result is dropped on writing.
        void SetStartValue(Vector3 start) override {
            startPos = start;
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return startPos + (targetPos - startPos) * t; }

        Vector3 startPos;
        Vector3 targetPos;
    };

    // Euler angles in degrees, interpolated per axis, so -360 about z is one full turn.
    class RotateTween final : public IRotationTween {
      public:
        RotateTween(const AnimationCurve& curve, float duration, Vector3 startRot, Vector3 targetRot,
                    float delay)
            : IRotationTween(curve, duration, delay, true), startRot(startRot), targetRot(targetRot) {}
        RotateTween(const AnimationCurve& curve, float duration, Vector3 targetRot, float delay)
            : IRotationTween(curve, duration, delay, false), targetRot(targetRot) {}

        void SetStartValue(Vector3 start) override {
            startRot = start;
            StartValueAssigned = true;
        }
        // No shortest way is looked for: from 350 to 10 degrees, t = 0.5 gives 180, so the turn
        // runs backwards through 340 degrees. Give 370 as the target to turn 20 degrees forwards.
        Quaternion Evaluate(float t) const override {
            return Quaternion::Euler(startRot + (targetRot - startRot) * t);
        }

        Vector3 startRot;
        Vector3 targetRot;
    };

    // Turns relative to the parent, by the same per-axis blend of degrees as RotateTween, so going
    // from 0 to 720 makes two full turns here too.
    class LocalRotateTween final : public ILocalRotationTween {
      public:
        LocalRotateTween(const AnimationCurve& curve, float duration, Vector3 startRot, Vector3 targetRot,
                         float delay)
            : ILocalRotationTween(curve, duration, delay, true), startRot(startRot), targetRot(targetRot) {}
        LocalRotateTween(const AnimationCurve& curve, float duration, Vector3 targetRot, float delay)
            : ILocalRotationTween(curve, duration, delay, false), targetRot(targetRot) {}

        void SetStartValue(Vector3 start) override {
            startRot = start;
            StartValueAssigned = true;
        }
        Quaternion Evaluate(float t) const override {
            return Quaternion::Euler(startRot + (targetRot - startRot) * t);
        }

        Vector3 startRot;
        Vector3 targetRot;
    };

    // Blends local scale per axis. targetScale is the final scale, not a factor: from 2 to 3, t =
    // 0.5 gives 2.5 and t = 1 gives 3.
    class ScaleTween final : public ILocalScaleTween {
      public:
        ScaleTween(const AnimationCurve& curve, float duration, Vector3 startScale, Vector3 targetScale,
                   float delay)
            : ILocalScaleTween(curve, duration, delay, true),
              startScale(startScale),
              targetScale(targetScale) {}
        ScaleTween(const AnimationCurve& curve, float duration, Vector3 targetScale, float delay)
            : ILocalScaleTween(curve, duration, delay, false), targetScale(targetScale) {}

        void SetStartValue(Vector3 start) override {
            startScale = start;
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return startScale + (targetScale - startScale) * t; }

        Vector3 startScale;
        Vector3 targetScale;
    };

    // Quadratic Bezier from p0 through the pull of m0 to p1, t not clamped.
    static Vector3 QuadraticBezier(Vector3 p0, Vector3 m0, Vector3 p1, float t) {
        // Blends three times: for p0 = (0, 0), m0 = (5, 10), p1 = (10, 0) and t = 0.5, a is (2.5,
        // 5), b is (7.5, 5) and the result is (5, 5). The curve meets p0 and p1 but here rises
        // only half way to m0.
        const Vector3 a = p0 + (m0 - p0) * t;
        const Vector3 b = m0 + (p1 - m0) * t;
        return a + (b - a) * t;
    }

    class BezierTween final : public IPositionTween {
      public:
        BezierTween(const AnimationCurve& curve, float duration, Vector3 p0, Vector3 m0, Vector3 p1,
                    float delay)
            : IPositionTween(curve, duration, delay, true), p0(p0), m0(m0), p1(p1) {}
        // Takes two points instead of three, so m0 comes first. Both are fixed points, not
        // offsets, so a captured p0 far from the expected place changes the shape of the whole
        // curve.
        BezierTween(const AnimationCurve& curve, float duration, Vector3 m0, Vector3 p1, float delay)
            : IPositionTween(curve, duration, delay, false), m0(m0), p1(p1) {}

        void SetStartValue(Vector3 start) override {
            p0 = start;
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return QuadraticBezier(p0, m0, p1, t); }

        Vector3 p0;
        Vector3 m0;
        Vector3 p1;
    };

    // The same curve in the parent's space: p0, m0 and p1 are all local positions.
    class LocalBezierTween final : public ILocalPositionTween {
      public:
        LocalBezierTween(const AnimationCurve& curve, float duration, Vector3 p0, Vector3 m0, Vector3 p1,
                         float delay)
            : ILocalPositionTween(curve, duration, delay, true), p0(p0), m0(m0), p1(p1) {}
        LocalBezierTween(const AnimationCurve& curve, float duration, Vector3 m0, Vector3 p1, float delay)
            : ILocalPositionTween(curve, duration, delay, false), m0(m0), p1(p1) {}

        void SetStartValue(Vector3 start) override {
            p0 = start;
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return QuadraticBezier(p0, m0, p1, t); }

        Vector3 p0;
        Vector3 m0;
        Vector3 p1;
    };

    // Hops along a straight line; each hop tops out jumpHeight / 2 above the line.
    class JumpTween final : public IPositionTween {
      public:
        JumpTween(const AnimationCurve& curve, float duration, Vector3 startPos, float jumpHeight,
                  Vector3 targetJumpPoint, int32_t jumpCount, float delay)
            : IPositionTween(curve, duration, delay, true),
              startPoint(startPos),
              targetJumpPoint(targetJumpPoint),
              jumpHeight(jumpHeight),
              jumpCount(jumpCount) {}
        JumpTween(const AnimationCurve& curve, float duration, float jumpHeight, Vector3 targetJumpPoint,
                  int32_t jumpCount, float delay)
            : IPositionTween(curve, duration, delay, false),
              targetJumpPoint(targetJumpPoint),
              jumpHeight(jumpHeight),
              jumpCount(jumpCount) {}

        void SetStartValue(Vector3 start) override {
            startPoint = start;
            StartValueAssigned = true;
        }
        // The lift goes on world y only, whatever the direction of the line, and falls back to
        // zero at the end of a hop, so t = 1 lands on targetJumpPoint.
        Vector3 Evaluate(float t) const override;

        Vector3 startPoint;
        Vector3 targetJumpPoint;
        float jumpHeight = 0;
        // 0 gives a straight line.
        int32_t jumpCount = 0;
    };

    // Position as start plus a punch offset. The Punch member keeps both the start and the
    // settings, so this class has no start field of its own.
    class PunchPositionTween final : public IPositionTween {
      public:
        PunchPositionTween(const AnimationCurve& curve, float duration, Vector3 startPos, Vector3 punch,
                           float vibrato, float dampingRate, float shrinkRatio, float delay)
            : IPositionTween(curve, duration, delay, true), punch(punch, vibrato, dampingRate, shrinkRatio) {
            // The parameter punch hides the member of the same name, so this-> is needed to reach
            // the Tween::Punch.
            this->punch.SetStart(startPos);
        }
        PunchPositionTween(const AnimationCurve& curve, float duration, Vector3 punch, float vibrato,
                           float dampingRate, float shrinkRatio, float delay)
            : IPositionTween(curve, duration, delay, false),
              punch(punch, vibrato, dampingRate, shrinkRatio) {}

        void SetStartValue(Vector3 start) override {
            punch.SetStart(start);
            StartValueAssigned = true;
        }
        // The helper's result is used as an offset, so the start has to be added here.
        Vector3 Evaluate(float t) const override { return punch.startPos + punch.Evaluate(t); }

        Tween::Punch punch;
    };

    // The same punch applied to local scale: the offset is added to the start scale, so it is an
    // amount of scale and not a factor.
    class PunchScaleTween final : public ILocalScaleTween {
      public:
        PunchScaleTween(const AnimationCurve& curve, float duration, Vector3 startScale, Vector3 punch,
                        float vibrato, float dampingRate, float shrinkRatio, float delay)
            : ILocalScaleTween(curve, duration, delay, true),
              punch(punch, vibrato, dampingRate, shrinkRatio) {
            this->punch.SetStart(startScale);
        }
        PunchScaleTween(const AnimationCurve& curve, float duration, Vector3 punch, float vibrato,
                        float dampingRate, float shrinkRatio, float delay)
            : ILocalScaleTween(curve, duration, delay, false),
              punch(punch, vibrato, dampingRate, shrinkRatio) {}

        void SetStartValue(Vector3 start) override {
            punch.SetStart(start);
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return punch.startPos + punch.Evaluate(t); }

        Tween::Punch punch;
    };

    // The Shake member takes the start as well as the settings. shakeAmount is a whole number and
    // shakePower a float, so swapped arguments can still compile, with any fraction lost.
    class ShakePositionTween final : public IPositionTween {
      public:
        ShakePositionTween(const AnimationCurve& curve, float duration, Vector3 startPosition,
                           int32_t shakeAmount, float shakePower, float delay)
            : IPositionTween(curve, duration, delay, true), shake(shakeAmount, shakePower) {
            // Needed before the first Evaluate, since passing true above keeps the updater from
            // calling SetStartValue.
            shake.SetStart(startPosition);
        }
        ShakePositionTween(const AnimationCurve& curve, float duration, int32_t shakeAmount, float shakePower,
                           float delay)
            : IPositionTween(curve, duration, delay, false), shake(shakeAmount, shakePower) {}

        void SetStartValue(Vector3 start) override {
            shake.SetStart(start);
            StartValueAssigned = true;
        }
        // Unlike the punch kinds, no start is added: the helper's result is taken as the whole
        // position.
        Vector3 Evaluate(float t) const override { return shake.Evaluate(t); }

        Tween::Shake shake;
    };

    class ShakeScaleTween final : public ILocalScaleTween {
      public:
        ShakeScaleTween(const AnimationCurve& curve, float duration, Vector3 startScale, int32_t shakeAmount,
                        float shakePower, float delay)
            : ILocalScaleTween(curve, duration, delay, true), shake(shakeAmount, shakePower) {
            shake.SetStart(startScale);
        }
        ShakeScaleTween(const AnimationCurve& curve, float duration, int32_t shakeAmount, float shakePower,
                        float delay)
            : ILocalScaleTween(curve, duration, delay, false), shake(shakeAmount, shakePower) {}

        void SetStartValue(Vector3 start) override {
            shake.SetStart(start);
            StartValueAssigned = true;
        }
        Vector3 Evaluate(float t) const override { return shake.Evaluate(t); }

        Tween::Shake shake;
    };

    // Shakes Euler angles (degrees).
    class ShakeRotateTween final : public IRotationTween {
      public:
        ShakeRotateTween(const AnimationCurve& curve, float duration, Vector3 startRot, int32_t shakeAmount,
                         float shakePower, float delay)
            : IRotationTween(curve, duration, delay, true), shake(shakeAmount, shakePower) {
            shake.SetStart(startRot);
        }
        ShakeRotateTween(const AnimationCurve& curve, float duration, int32_t shakeAmount, float shakePower,
                         float delay)
            : IRotationTween(curve, duration, delay, false), shake(shakeAmount, shakePower) {}

        void SetStartValue(Vector3 start) override {
            shake.SetStart(start);
            StartValueAssigned = true;
        }
        // The shake works on the three angles, and only its result becomes a quaternion.
        Quaternion Evaluate(float t) const override { return Quaternion::Euler(shake.Evaluate(t)); }

        Tween::Shake shake;
    };
};

}  // namespace Zelvo::Ecs::Tween
