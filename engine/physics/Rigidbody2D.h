#pragma once
// A 2D rigid body on a scene object. Colliders on the object and on its children (down to the
// next Rigidbody2D) make up its shape. Dynamic bodies move their object after each physics step;
// kinematic and static bodies follow their object's transform.

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class Physics2D;

// Values as scene files write them.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
  public:
    // Authored values; setters below change a live body too.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    bool useAutoMass = false;  // true: mass from the colliders' density
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool allowSleep = true;

    template <class V>
    void Visit(V& v) {
        v("bodyType", bodyType);
        v("mass", mass);
        v("useAutoMass", useAutoMass);
        v("gravityScale", gravityScale);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("freezeRotation", freezeRotation);
        v("allowSleep", allowSleep);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetBodyType(RigidbodyType2D type);
    void SetMass(float m);
    void SetGravityScale(float s);
    void SetDrag(float d);
    void SetAngularDrag(float d);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float dps);
    Vector2 position() const;
    float rotation() const;  // degrees
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);

    BodyId id() const { return _body; }
    Physics2D* physics() const { return _physics; }

  private:
    friend class Physics2D;
    friend class Collider2D;
    BodyDef Def() const;
    void SyncFromTransform();
    // Writes the placement of the awake dynamic body back to the transform.
    void SyncToTransform(Vector2 position, float degrees);
    void Forget();  // the physics went away

    Physics2D* _physics = nullptr;
    BodyId _body = 0;
    uint32_t _seenVersion = 0;
};

}  // namespace engine::physics
