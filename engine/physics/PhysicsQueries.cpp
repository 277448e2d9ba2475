/*
 * Turns pointer rays into casts of unlimited length on Physics3D, and checks a probe point either
 * against the navigation mesh or against whatever a short downward ray meets first.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/Layers.h"

namespace engine::physics {

RaycastHit GetHitFromMouse(const Physics3D& physics, const Ray& pointerRay, uint32_t layerMask) {
    RaycastHit hit;
    physics.Raycast(pointerRay, hit, std::numeric_limits<float>::max(), layerMask);
    return hit;
}

bool InArea(const Physics3D& physics, const NavMesh* navMesh, Vector3 objectPosition, Vector3 direction,
            bool useNavMesh) {
    Vector3 probe = objectPosition + direction;
    if (useNavMesh) {
        NavMeshHit edge;
        // Without a mesh the answer is false. The edge itself is not used, only whether one was
        // found.
        return navMesh && navMesh->FindClosestEdge(probe, edge, -1);
    }
    RaycastHit hit;
    if (!physics.Raycast({probe, {0, -1, 0}}, hit, 10, kDefaultRaycastLayers)) return false;
    // The object needs no null check, because Cast passes over colliders that have none. Only the
    // nearest hit counts, so a plane underneath some other object is not seen.
    const GameObject* o = hit.collider->gameObject();
    return o->layer() == LayerNames::NameToLayer("Ball") || o->CompareTag("Plane");
}

bool ScreenCastPointerRay(const Physics3D& physics, const Ray& pointerRay, RaycastHit& hit,
                          uint32_t layerMask) {
    return physics.Raycast(pointerRay, hit, std::numeric_limits<float>::max(), layerMask);
}

bool ScreenCastPointerSphere(const Physics3D& physics, const Ray& pointerRay, RaycastHit& hit, float radius,
                             uint32_t layerMask) {
    return physics.SphereCast(pointerRay, radius, hit, std::numeric_limits<float>::max(), layerMask);
}

}  // namespace engine::physics
