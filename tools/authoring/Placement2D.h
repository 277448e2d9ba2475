#pragma once
// Where a board object sits on the plate: position, turn about z (degrees) and scale. The level
// tools work on descriptions, not on live scene objects, so they carry this instead of a Transform.

#include "engine/core/Math.h"

namespace authoring {

struct Placement2D {
    engine::Vector2 position;
    float rotation = 0;  // degrees, counter-clockwise
    engine::Vector2 scale{1, 1};

    engine::Vector2 LocalToWorld(engine::Vector2 local) const;
    engine::Vector2 WorldToLocal(engine::Vector2 world) const;
};

}  // namespace authoring
