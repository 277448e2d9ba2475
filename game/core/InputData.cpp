/*
 * Answers pointer questions at the moment of the call: whether it is over the interface, and where
 * its ray crosses an axis-aligned plane. The three position getters differ only in the axis index
 * they pass to one helper.
 */
#include "game/core/InputData.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/utilities/ZelvoCamera.h"

namespace Game::ManagerSystem {

namespace {
// Where the pointer's ray meets the plane `axis` = value; the ray's origin when it runs parallel.
engine::Vector3 PointerOnPlane(int axis, float value) {
    // The ZelvoCamera one wins and the main camera is the fallback; with neither, a default vector
    // is returned.
    const engine::render::Camera* camera = ZelvoCamera::CurrentAs<engine::render::Camera>();
    if (!camera) camera = engine::render::Camera::main();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    // Guards the division below against a direction component of almost zero.
    if (std::fabs(direction[axis]) < 1e-6f) return ray.origin;
    // Solves for the distance along the ray: from z = -10 with direction z = 0.5, the plane z = 0
    // lies at 10 / 0.5 = 20.
    return ray.GetPoint((value - origin[axis]) / direction[axis]);
}
}  // namespace

bool InputData::IsOnUI() const {
    return engine::ui::IsPointerOverUIElement();
}
engine::Vector3 InputData::GetWorldPositionX(float x) const {
    return PointerOnPlane(0, x);
}
engine::Vector3 InputData::GetWorldPositionY(float y) const {
    return PointerOnPlane(1, y);
}
engine::Vector3 InputData::GetWorldPositionZ(float z) const {
    return PointerOnPlane(2, z);
}

}  // namespace Game::ManagerSystem
