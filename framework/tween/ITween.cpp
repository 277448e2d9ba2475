#include "framework/tween/ITween.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/AnimationCurve.h"

namespace Zelvo::Ecs::Tween {

namespace {

// A zero duration gives 0/0 here; such a tween has no length, so it sits at its end.
float CurveAt(const engine::AnimationCurve& curve, float normalizedTime) {
    return curve.Evaluate(std::isnan(normalizedTime) ? 1.0f : normalizedTime);
}

bool LoopsFinished(float time, float duration, int32_t loopCount) {
    return loopCount != -1 && time >= duration * static_cast<float>(loopCount);
}

}  // namespace

float ITween::EvaluateTime() const {
    const float d = _duration;
    const float t = CurrentTime;
    switch (LoopType) {
        case TweenLoopType::None:
            // Not clamped: the curve holds its last key's value past the end.
            return CurveAt(*_curve, t / d);
        case TweenLoopType::Linear:
            // Exactly on the end fmod gives 0, which would throw the value back to the curve's
            // start.
            if (LoopsFinished(t, d, LoopCount)) return _curve->Evaluate(1.0f);
            return CurveAt(*_curve, std::fmod(t, d) / d);
        case TweenLoopType::PingPong: {
            // A pass is one leg, there or back: 3 passes rest at 1, 2 passes at 0.
            if (LoopsFinished(t, d, LoopCount)) return _curve->Evaluate(LoopCount % 2 != 0 ? 1.0f : 0.0f);
            const float period = 2.0f * d;
            // Folds time into a triangle: with d = 2 and t = 3, r is 3, p is 1 and the curve is
            // read at 0.5.
            float r = t - period * std::floor(t / period);
            r = r < 0.0f ? 0.0f : (r > period ? period : r);
            const float p = d - std::abs(r - d);
            return CurveAt(*_curve, p / d);
        }
    }
    throw std::out_of_range("tween loop type is outside TweenLoopType");
}

void ITween::UnknownLoopType() {
    throw std::out_of_range("tween loop type is outside TweenLoopType");
}

}  // namespace Zelvo::Ecs::Tween
