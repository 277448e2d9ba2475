/*
 * Keeps a list of enabled cameras in the order they were enabled and derives a camera's view from
 * its transform and size. OnEnable and OnDisable maintain the list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine::render {

namespace {
std::vector<Camera*>& Cameras() {
    // Built on first use, so it does not depend on static initialisation order.
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    auto& c = Cameras();
    if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void Camera::OnDisable() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

// The first enabled camera with the tag wins, then the first enabled one; null when none is.
Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return Cameras().empty() ? nullptr : Cameras().front();
}

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

int Camera::pixelWidth() const {
    return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}
int Camera::pixelHeight() const {
    return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}

OrthoView Camera::view() const {
    OrthoView v;
    if (gameObject()) v.position = transform()->position();
    // Keeps the size above zero for code that divides by it.
    v.orthographicSize = orthographicSize > kEpsilon ? orthographicSize : kEpsilon;
    v.pixelWidth = pixelWidth();
    v.pixelHeight = pixelHeight();
    return v;
}

}  // namespace engine::render
