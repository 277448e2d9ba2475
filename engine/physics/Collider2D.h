#pragma once
// 2D colliders on scene objects: circle, box and polygon (path 0 the outline, further paths holes
// cut into it). A collider joins the nearest Rigidbody2D on its object or above it; with none it
// is a static collider of its own. Its layer is its object's layer, picked up every step.
// Shapes follow the object's scale and their place relative to the body.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class ITriggerListener;
class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vector2 offset;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetTrigger(bool trigger);
    void SetOffset(Vector2 offset);
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    bool OverlapPoint(Vector2 point) const;
    int layer() const;
    ColliderId id() const { return _parked ? 0 : _collider; }
    Physics2D* physics() const { return _physics; }

    // Rebuilds the shape after its fields changed (the setters do this themselves).
    void Refresh();

  protected:
    template <class V>
    void VisitCommon(V& v) {
        v("isTrigger", isTrigger);
        v("offset", offset);
        v("density", density);
        v("friction", friction);
        v("bounciness", bounciness);
    }
    // Adds the shape to `body`; `toBody` maps a point of this object's local space (offset
    // included) into the body's frame, `scale` is the object's world scale.
    virtual ColliderId Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def,
                             const Transform& self, const Transform& bodyTransform) = 0;
    static Vector2 ToBody(const Transform& self, const Transform& bodyTransform, Vector2 local);

  private:
    friend class Physics2D;
    friend class Rigidbody2D;
    void Build();
    void Drop();
    void Unpark();
    bool CanResume() const;
    void Forget();
    void SyncFromTransform();
    // The part of SyncFromTransform after the layer: the transform is at version v, not the one seen.
    // In line, as most of the colliders that moved only rode along with their body.
    inline void TakeMove(uint32_t v);
    void FollowOwnBody(const Transform& t);

    Physics2D* _physics = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    ColliderId _collider = 0;
    BodyId _ownBody = 0;  // a static body of its own when no Rigidbody2D holds it
    int _layer = 0;
    Vector3 _scale{1, 1, 1};
    Vector3 _localPosition;  // on a child of the body: where it sat when built
    Quaternion _localRotation;
    uint32_t _seenVersion = 0;
    bool _parked = false;  // disabled, its shape kept switched off in the world

    // The trigger listeners found on an object, kept while its components are unchanged, so that a
    // trigger touching for many steps does not search the components at every step.
    struct ListenerCache {
        static constexpr int kKept = 4;
        const GameObject* object = nullptr;
        std::weak_ptr<const void> alive;
        uint32_t componentsVersion = 0;
        uint64_t freedAt = 0;  // GameObject::freedCount() at the last look
        int count = -1;        // -1: not searched yet, or more than kKept (searched at every call)
        ITriggerListener* listeners[kKept] = {};
        // Appends the listeners on `o` to `out`.
        void AppendTo(const GameObject& o, std::vector<ITriggerListener*>& out);
    };
    ListenerCache _objectListeners, _bodyListeners;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    template <class V>
    void Visit(V& v) {
        VisitCommon(v);
        v("radius", radius);
    }
    void SetRadius(float r);

  protected:
    ColliderId Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def, const Transform& self,
                     const Transform& bodyTransform) override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};
    template <class V>
    void Visit(V& v) {
        VisitCommon(v);
        v("size", size);
    }
    void SetSize(Vector2 s);

  protected:
    ColliderId Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def, const Transform& self,
                     const Transform& bodyTransform) override;
};

class PolygonCollider2D : public Collider2D {
  public:
    // Path 0 is the outline; further paths are holes.
    std::vector<std::vector<Vector2>> paths;
    // While nothing sits in its holes and it moves, fall on the outline alone (see ColliderDef).
    bool simplifyWhenFree = true;
    template <class V>
    void Visit(V& v) {
        VisitCommon(v);
        v("paths", paths);
        v("simplifyWhenFree", simplifyWhenFree);
    }
    void SetPaths(std::vector<std::vector<Vector2>> p);
    int pathCount() const { return static_cast<int>(paths.size()); }

  protected:
    ColliderId Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def, const Transform& self,
                     const Transform& bodyTransform) override;
};

void Collider2D::TakeMove(uint32_t v) {
    _seenVersion = v;
    const Transform& t = *gameObject()->transform();  // a registered collider is on an object
    // A scale change, or a child collider moved on its body, needs the shape made again. (Only
    // the child's own placement is watched, not that of objects between it and the body.)
    const bool onChild = _rigidbody && _rigidbody->gameObject() != gameObject();
    const bool moved =
        onChild && (!(t.localPosition() == _localPosition) || !(t.localRotation() == _localRotation));
    if (!(t.lossyScale() == _scale) || moved) {
        Build();
    } else if (_ownBody) {
        FollowOwnBody(t);
    }
}

}  // namespace engine::physics
