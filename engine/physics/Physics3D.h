#pragma once
// The small 3D layer the game's helpers need: sphere and box colliders on scene objects, with ray
// and sphere casts. No dynamics; shapes are read from their objects' transforms at query time, so
// they are always where their objects are. Colliders join the most recent Physics3D alive.

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class Collider3D;

struct RaycastHit {
    Collider3D* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics3D {
  public:
    Physics3D();
    ~Physics3D();
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;
    static Physics3D* Current();

    // The nearest hit along the ray within maxDistance; false and an all-zero hit when none.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::max(),
                 uint32_t layerMask = kDefaultRaycastLayers) const;
    // The same for a sphere of `radius` swept along the ray.
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                    float maxDistance = std::numeric_limits<float>::max(),
                    uint32_t layerMask = kDefaultRaycastLayers) const;

  private:
    friend class Collider3D;
    bool Cast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask) const;
    std::vector<Collider3D*> _colliders;
};

class Collider3D : public Component {
  public:
    Vector3 center;
    bool isTrigger = false;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Distance along the unit direction at which a sphere of `inflate` radius first touches the
    // shape, with the surface normal there; false when it never does (or starts inside).
    virtual bool Intersect(Vector3 origin, Vector3 dir, float inflate, float& t, Vector3& normal) const = 0;

  protected:
    template <class V>
    void VisitCommon(V& v) {
        v("center", center);
        v("isTrigger", isTrigger);
    }

  private:
    friend class Physics3D;
    Physics3D* _physics = nullptr;
};

class SphereCollider : public Collider3D {
  public:
    float radius = 0.5f;
    template <class V>
    void Visit(V& v) {
        VisitCommon(v);
        v("radius", radius);
    }
    bool Intersect(Vector3 origin, Vector3 dir, float inflate, float& t, Vector3& normal) const override;
};

// Sphere casts treat the box's edges as square rather than rounded: a touch early at the corners.
class BoxCollider : public Collider3D {
  public:
    Vector3 size{1, 1, 1};
    template <class V>
    void Visit(V& v) {
        VisitCommon(v);
        v("size", size);
    }
    bool Intersect(Vector3 origin, Vector3 dir, float inflate, float& t, Vector3& normal) const override;
};

}  // namespace engine::physics
