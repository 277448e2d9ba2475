#include "framework/tween/Shake.h"

#include <cmath>
#include <random>

namespace Zelvo::Ecs::Tween {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{0x5eed5u};
    return generator;
}

// Uniform inside the unit sphere, by rejection from the enclosing cube.
engine::Vector3 InsideUnitSphere() {
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    auto& g = Generator();
    for (;;) {
        const engine::Vector3 p{coordinate(g), coordinate(g), coordinate(g)};
        if (engine::Vector3::Dot(p, p) <= 1.0f) return p;
    }
}

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

Shake::Shake(int32_t shakeAmount, float shakePower) : _shakeAmount(shakeAmount), _shakePower(shakePower) {
    // Room for the first SetStart, which may run inside the update pass.
    if (shakeAmount >= 0) points.reserve(static_cast<size_t>(shakeAmount) + 1);
}

void Shake::SetStart(engine::Vector3 start) {
    startRotation = start;
    points.push_back(engine::Vector3::zero());
    for (int32_t i = 0; i < _shakeAmount; ++i) points.push_back(InsideUnitSphere() * _shakePower);
}

// n points split the run into n equal segments; the last runs from the last point back to rest.
engine::Vector3 Shake::Evaluate(float evaluateTime) const {
    const size_t n = points.size();
    if (n == 0) return points.at(0);  // the out-of-range error of an empty walk
    const float step = 1.0f / static_cast<float>(n);
    const auto i = static_cast<long long>(std::floor(evaluateTime / step));
    const float r = std::fmod(evaluateTime, step);
    if (i < static_cast<long long>(n)) {
        const size_t at = static_cast<size_t>(i < 0 ? 0 : i);
        return startRotation +
               engine::Vector3::LerpUnclamped(points.at(at), points.at((at + 1) % n), Clamp01(r / step));
    }
    return startRotation + points[0];
}

void Shake::SeedRandom(uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace Zelvo::Ecs::Tween
