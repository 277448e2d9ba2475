#pragma once
// The maths of an orthographic 2D view: world units <-> screen pixels (origin bottom-left, y up,
// like pointer positions) <-> viewport (0..1) <-> target pixels (origin top-left, y down).

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine::render {

struct OrthoView {
    Vector3 position{0, 0, -10};  // the camera's world position; it looks along +z
    float orthographicSize = 5;   // half the view height in world units
    int pixelWidth = 1080, pixelHeight = 1920;
    float nearClip = 0.3f;

    float pixelsPerUnit() const { return pixelHeight / (2 * orthographicSize); }
    float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1; }
    // World-space rectangle that the view shows.
    Rect worldRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Starts on the near plane under the screen point and runs along the view axis.
    Ray ScreenPointToRay(Vector3 screen) const;
    // World (x, y) -> target pixels (y down), for drawing.
    Affine2 WorldToTarget() const;
};

}  // namespace engine::render
