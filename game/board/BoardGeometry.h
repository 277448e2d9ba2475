#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace board {

// Distance in the board's plane; depth is ignored.
inline float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace board
