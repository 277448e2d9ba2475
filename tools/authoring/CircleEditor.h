#pragma once
// The outline of a hole sprite in world space, ready to be cut into a stick's collider.

#include <vector>

#include "engine/core/Math.h"
#include "tools/authoring/Placement2D.h"

namespace authoring {

class CircleEditor {
  public:
    // The hole sprite's own vertices (sprite space) and the placement of the object that draws it.
    std::vector<engine::Vector2> spriteVertices;
    Placement2D spriteRenderer;
    // The world position of the CircleEditor's own object (its z is ignored).
    engine::Vector3 position;
    std::vector<engine::Vector3> boundList;

    // The sprite's vertices moved by the object's (x, y) only: no turn, no scale.
    void SetBoundsArray();
    // The sprite's vertices through the sprite object's full placement. Returns boundList.
    const std::vector<engine::Vector3>& GetBoundsArray();
};

}  // namespace authoring
