#include "framework/tween/Shake.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Zelvo::Ecs::Tween {

Shake::Shake(int32_t shakeAmount, float shakePower) : _shakeAmount(shakeAmount), _shakePower(shakePower) {
    // Room for the first SetStart, which may run inside the update pass.
    if (shakeAmount >= 0) points.reserve(static_cast<size_t>(shakeAmount) + 1);
}

void Shake::SetStart(engine::Vector3 start) {
    startRotation = start;
    points.push_back(engine::Vector3::zero());
    for (int32_t i = 0; i < _shakeAmount; ++i)
        points.push_back(engine::Random::insideUnitSphere() * _shakePower);
}

// n points split the run into n equal segments; the last runs from the last point back to rest.
engine::Vector3 Shake::Evaluate(float evaluateTime) const {
    const size_t n = points.size();
    if (n == 0) return points.at(0);  // the out-of-range error of an empty walk
    // An overshooting curve dips below 0; the walk has no segment before its first point, so that
    // time rests at the start instead of failing the pass.
    const float time = evaluateTime < 0.0f ? 0.0f : evaluateTime;
    const float step = 1.0f / static_cast<float>(n);
    const auto i = static_cast<size_t>(std::floor(time / step));
    if (i >= n) return startRotation + points[0];
    float along = std::fmod(time, step) / step;
    along = along < 0.0f ? 0.0f : (along > 1.0f ? 1.0f : along);
    return startRotation + engine::Vector3::LerpUnclamped(points[i], points[(i + 1) % n], along);
}

}  // namespace Zelvo::Ecs::Tween
