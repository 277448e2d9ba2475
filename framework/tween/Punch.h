#pragma once
#include <tuple>

#include "engine/core/Math.h"

namespace Zelvo::Ecs::Tween {

// A damped swing around a start value that ends back on it.
struct Punch {
    engine::Vector3 startPos;
    // The peak offset.
    engine::Vector3 punch;
    // Half-oscillations over the run.
    float vibrato = 0;
    float dampingRate = 0;
    // The lowest fraction of the swing's amplitude (1: no swing back, 0: full swing).
    float shrinkRatio = 0;

    Punch() = default;
    Punch(engine::Vector3 punchValue, float vibratoValue, float dampingRateValue, float shrinkRatioValue)
        : punch(punchValue),
          vibrato(vibratoValue),
          dampingRate(dampingRateValue),
          shrinkRatio(shrinkRatioValue) {}

    // As a tween's path: the punch, the vibrato, the damping rate and the shrink ratio.
    using Parameters = std::tuple<engine::Vector3, float, float, float>;
    void SetStart(engine::Vector3 start) { startPos = start; }
    engine::Vector3 At(float evaluatedTime) const { return startPos + Evaluate(evaluatedTime); }
    // The offset from startPos at curve value t; zero at t = 1.
    engine::Vector3 Evaluate(float evaluatedTime) const;
};

}  // namespace Zelvo::Ecs::Tween
