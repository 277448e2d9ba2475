#pragma once
// Pointer and probe queries over the 3D layer, in the shape the game's helpers forward to. The
// caller passes the pointer's ray (Camera::ScreenPointToRay of the pointer position), so nothing
// here depends on the camera or the input; the templates take any camera with ScreenPointToRay.

#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/Physics3D.h"
#include "engine/scene/GameObject.h"

namespace engine::physics {

// The first hit along the pointer's ray, unlimited in length, against layerMask; an all-zero hit
// when nothing is hit.
RaycastHit GetHitFromMouse(const Physics3D& physics, const Ray& pointerRay, uint32_t layerMask);

template <class Camera>
RaycastHit GetHitFromMouse(const Physics3D& physics, const Camera& camera, Vector2 pointerPosition,
                           uint32_t layerMask) {
    return GetHitFromMouse(physics, camera.ScreenPointToRay(Vector3{pointerPosition.x, pointerPosition.y, 0}),
                           layerMask);
}

// The probe point is objectPosition + direction. With useNavMesh: whether the navigation mesh
// finds a closest edge from it over all areas. Otherwise a ray from it straight down, length 10,
// default layers: true when it hits an object on the layer named "Ball" or tagged "Plane".
bool InArea(const Physics3D& physics, const NavMesh* navMesh, Vector3 objectPosition, Vector3 direction,
            bool useNavMesh);

// The pointer's ray, at most the largest float long, against layerMask; fills hit.
bool ScreenCastPointerRay(const Physics3D& physics, const Ray& pointerRay, RaycastHit& hit,
                          uint32_t layerMask);
// The same ray swept as a sphere of `radius`.
bool ScreenCastPointerSphere(const Physics3D& physics, const Ray& pointerRay, RaycastHit& hit, float radius,
                             uint32_t layerMask);

// True, with hitType set, when the hit's collider object carries a component of type T.
template <class T>
bool IsCollidedTo(const Collider3D* collider, T*& hitType) {
    hitType =
        collider && collider->gameObject() ? collider->gameObject()->template GetComponent<T>() : nullptr;
    return hitType != nullptr;
}

template <class T>
bool IsHitTo(const RaycastHit& hitInfo, T*& hitType) {
    return IsCollidedTo(hitInfo.collider, hitType);
}

}  // namespace engine::physics
