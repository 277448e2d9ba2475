#pragma once
// The common part of every tween kind: timing, delay, looping and the attached end actions.
// A kind adds its start and target values and one value interface (below) saying what it animates.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "framework/tween/ComponentHolder.h"

namespace engine {
class AnimationCurve;
}

namespace Zelvo::Ecs::Tween {

enum class TweenLoopType : int32_t { None = 0, Linear = 1, PingPong = 2 };

// Which value interface a kind implements; the update pass dispatches on it without a cast search.
enum class TweenValueKind : int32_t {
    None,
    Position,
    Rotation,
    LocalScale,
    LocalPosition,
    LocalRotation,
    AnchorPosition,
};

class ITween {
  public:
    virtual ~ITween() = default;

    // Ease curves are shared (normally the ease database's) and never changed by a tween.
    const engine::AnimationCurve& Curve() const { return *_curve; }
    float Duration() const { return _duration; }

    bool StartValueAssigned = false;
    virtual void SetStartValue(engine::Vector3 start) = 0;

    // Time run so far, the delay excluded.
    float CurrentTime = 0;
    // Time still to wait before starting; negative once spent.
    float Delay = 0;
    bool HasComponentHolder = false;
    // Passes to run when looping; -1 loops for ever.
    int32_t LoopCount = 0;
    TweenLoopType LoopType = TweenLoopType::None;
    // Head of the end-action chain (the action attached last).
    std::shared_ptr<IComponentHolder> ComponentHolder;

    // The curve value for the current time. Throws std::out_of_range for an unknown loop type.
    float EvaluateTime() const;
    // Asked of every running tween on every pass, so kept in line.
    bool IsComplete() const {
        switch (LoopType) {
            case TweenLoopType::None:
                return CurrentTime >= _duration;
            case TweenLoopType::Linear:
            case TweenLoopType::PingPong:
                return LoopCount != -1 && CurrentTime >= _duration * static_cast<float>(LoopCount);
        }
        UnknownLoopType();
    }

    virtual TweenValueKind ValueKind() const { return TweenValueKind::None; }

  protected:
    ITween(const engine::AnimationCurve& curve, float duration, float delay, bool startValueAssigned)
        : StartValueAssigned(startValueAssigned), Delay(delay), _curve(&curve), _duration(duration) {}
    ITween(const ITween&) = default;
    ITween& operator=(const ITween&) = default;

  private:
    [[noreturn]] static void UnknownLoopType();

    const engine::AnimationCurve* _curve;
    float _duration;
};

// The value interfaces; a kind implements exactly one.

class IPositionTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::Position; }
    // World position.
    virtual engine::Vector3 Evaluate(float evaluatedTime) const = 0;
};

class IRotationTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::Rotation; }
    // World rotation; the start value is read as world Euler angles.
    virtual engine::Quaternion Evaluate(float evaluatedTime) const = 0;
};

class ILocalScaleTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::LocalScale; }
    virtual engine::Vector3 Evaluate(float evaluatedTime) const = 0;
};

class ILocalPositionTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::LocalPosition; }
    virtual engine::Vector3 Evaluate(float evaluatedTime) const = 0;
};

class ILocalRotationTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::LocalRotation; }
    // The start value is read as local Euler angles.
    virtual engine::Quaternion Evaluate(float evaluatedTime) const = 0;
};

class IAnchorPositionTween : public ITween {
  public:
    using ITween::ITween;
    TweenValueKind ValueKind() const final { return TweenValueKind::AnchorPosition; }
    // x and y are the anchored position of a UI rectangle; the start value is read as (x, y, 0).
    virtual engine::Vector3 Evaluate(float evaluatedTime) const = 0;
};

}  // namespace Zelvo::Ecs::Tween
