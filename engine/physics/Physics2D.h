#pragma once
// The scene's 2D physics: one PhysicsWorld2D, stepped by the application loop, with the scene
// components mapped onto it.
//
// Each step: bodies and colliders take changes from their objects (static and kinematic bodies
// follow their transforms, layers and scales are picked up), Box2D steps, dynamic bodies write
// their placement back to their transforms, then trigger callbacks go out (see TriggerListener.h).
// Components attach to the most recently made Physics2D that is still alive.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider2D;
class Rigidbody2D;
class ITriggerListener;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public IPhysicsStepper {
  public:
    explicit Physics2D(Vector2 gravity = {0, -9.81f});
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D* Current();

    PhysicsWorld2D& world() { return _world; }
    const PhysicsWorld2D& world() const { return _world; }
    void SetCollisionMatrix(const CollisionMatrix& matrix) { _world.SetCollisionMatrix(matrix); }

    void Step(float dt) override;

    // Up to results.size() hits, nearest first; with a zero direction, the colliders containing
    // the origin. distance may be infinite. Allocates nothing.
    int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                        float distance = INFINITY, uint32_t layerMask = kDefaultRaycastLayers) const;
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITY,
                         uint32_t layerMask = kDefaultRaycastLayers) const;
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                             uint32_t layerMask = kAllLayers) const;

    Collider2D* ColliderOf(ColliderId id) const;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Deliver(Collider2D& self, Collider2D& other, TriggerPhase phase);

    PhysicsWorld2D _world;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<ITriggerListener*> _listeners;  // reused while dispatching
    std::vector<Collider2D*> _attachScratch;    // reused by bodies gathering their colliders
    Physics2D* _previous = nullptr;
    // Transform::placementChanges() and GameObject::layerChanges() when bodies last followed them.
    uint64_t _seenPlacements = UINT64_MAX, _seenLayers = UINT64_MAX;
};

}  // namespace engine::physics
