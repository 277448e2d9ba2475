/*
 * Tests whether a sprite's world box meets the camera's view rectangle; a renderer without a
 * sprite counts as not visible.
 */
#include "engine/render/Visibility.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::render {

bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera) {
    if (!renderer.sprite) return false;
    Rect b = renderer.bounds(), v = camera.view().worldRect();
    // Touching edges count as crossing.
    return b.xMax() >= v.x && b.x <= v.xMax() && b.yMax() >= v.y && b.y <= v.yMax();
}

}  // namespace engine::render
