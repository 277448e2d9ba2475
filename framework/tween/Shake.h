#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace Zelvo::Ecs::Tween {

// A walk from rest through random offsets and back to rest. The offsets are drawn when the start
// is set, so a tween built without a start draws them on its first running pass. They come from
// the engine's process-wide random source, so a seeded run repeats.
struct Shake {
    // The start value of whatever the kind writes (position, scale or Euler angles).
    engine::Vector3 startRotation;
    std::vector<engine::Vector3> points;
    int32_t _shakeAmount = 0;
    // Radius of the random offsets.
    float _shakePower = 0;

    Shake() = default;
    Shake(int32_t shakeAmount, float shakePower);
    // As a tween's path: the amount and the power.
    using Parameters = std::tuple<int32_t, float>;

    // Appends the rest point and shakeAmount fresh offsets; a second call makes the walk longer.
    void SetStart(engine::Vector3 start);
    // Throws std::out_of_range when no start was ever set (the walk has no points).
    engine::Vector3 Evaluate(float evaluateTime) const;
    engine::Vector3 At(float evaluateTime) const { return Evaluate(evaluateTime); }
};

}  // namespace Zelvo::Ecs::Tween
