/*
 * Converts points by scaling distances from the camera position and shifting by half the pixel
 * size. The viewport and ray functions are built on the screen conversions, so a change there
 * carries over to them. Pixel sizes and orthographicSize must be non-zero wherever they divide.
 */
#include "engine/render/OrthoView.h"

namespace engine::render {

Rect OrthoView::worldRect() const {
    // Size 5 on 1080 x 1920 pixels gives a height of 10 and a width of 5.625.
    float h = orthographicSize * 2, w = h * aspect();
    return {position.x - w / 2, position.y - h / 2, w, h};
}

Vector3 OrthoView::WorldToScreenPoint(Vector3 world) const {
    float ppu = pixelsPerUnit();
    return {(world.x - position.x) * ppu + pixelWidth * 0.5f,
            (world.y - position.y) * ppu + pixelHeight * 0.5f, world.z - position.z};
}

Vector3 OrthoView::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = pixelsPerUnit();
    return {(screen.x - pixelWidth * 0.5f) / ppu + position.x,
            (screen.y - pixelHeight * 0.5f) / ppu + position.y, position.z + screen.z};
}

Vector3 OrthoView::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / pixelWidth, s.y / pixelHeight, s.z};
}

Vector3 OrthoView::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z});
}

Ray OrthoView::ScreenPointToRay(Vector3 screen) const {
    // The incoming screen.z is ignored; nearClip takes its place as the distance.
    Vector3 p = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    return {p, {0, 0, 1}};
}

Affine2 OrthoView::WorldToTarget() const {
    float ppu = pixelsPerUnit();
    // Negating y moves the origin to the top-left. At 192 pixels per unit with the camera at y 0,
    // world y 2 lands on 960 - 384 = 576, while its screen y is 1344.
    return {ppu, 0, 0, -ppu, pixelWidth * 0.5f - position.x * ppu, pixelHeight * 0.5f + position.y * ppu};
}

}  // namespace engine::render
