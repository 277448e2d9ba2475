#pragma once
// Whether a sprite can be seen by a camera: its world box meets the camera's view box (the
// orthographic frustum, whose near and far planes a 2D board never leaves).

namespace engine::render {

class Camera;
class SpriteRenderer;

bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera);

}  // namespace engine::render
