#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlaneAngle.h"
#include "engine/scene/GameObject.h"

namespace engine::physics {
namespace {

// The object or one above it is being destroyed at this frame's end: its colliders go with it.
bool Going(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->isDestroyPending()) return true;
    return false;
}

// The two enums number their values differently: Dynamic is 0 here, but 0 is Static in BodyType,
// so a plain cast would freeze dynamic bodies.
BodyType ToWorld(RigidbodyType2D t) {
    return t == RigidbodyType2D::Static      ? BodyType::Static
           : t == RigidbodyType2D::Kinematic ? BodyType::Kinematic
                                             : BodyType::Dynamic;
}

// The object's rotation after a write-back: its own Euler x and y kept, the body's angle as z, that
// is Quaternion::Euler(e.x, e.y, degrees) with e = current.eulerAngles(). On a board every rotation
// is about z alone; then e.x and e.y are zeros, Euler() turns each by a zero into {0, 0, 0, 1} with
// that zero's sign, and the product of those two turns is {+0, +0, +0, 1} whatever the signs. So the
// same bits come without the inverse trigonometry and two of the three sines. The turn about z is
// AngleAxis(degrees, {0, 0, 1}) with the axis, unit already, not normalised again.
Quaternion WrittenRotation(Quaternion current, float degrees) {
    if (current.x != 0 || current.y != 0) {
        const Vector3 e = current.eulerAngles();
        return Quaternion::Euler(e.x, e.y, degrees);
    }
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return Quaternion::identity() * Quaternion{0.0f * s, 0.0f * s, s, std::cos(h)};
}

}  // namespace

BodyDef Rigidbody2D::Def() const {
    BodyDef d;
    d.type = ToWorld(bodyType);
    d.position = transform()->position().xy();
    d.rotation = transform()->eulerAngles().z;
    d.gravityScale = gravityScale;
    d.linearDamping = drag;
    d.angularDamping = angularDrag;
    // A mass of 0 tells the world to use the colliders' density, so an authored mass of 0 acts
    // like useAutoMass.
    d.mass = useAutoMass ? 0 : mass;
    d.allowSleep = allowSleep;
    d.fixedRotation = freezeRotation;
    d.userData = const_cast<Rigidbody2D*>(this);
    return d;
}

void Rigidbody2D::OnEnable() {
    _physics = Physics2D::Current();
    if (!_physics) return;
    _body = _physics->world().CreateBody(Def());
    _seenVersion = transform()->version();
    _physics->Register(this);
    // Colliders already on this object or below it move onto this body.
    std::vector<Collider2D*>& colliders = _physics->_attachScratch;
    colliders.clear();
    gameObject()->GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders) {
        if (c->isActiveAndEnabled() && c->_physics == _physics) c->Build();
    }
    colliders.clear();
}

void Rigidbody2D::OnDisable() {
    if (!_physics) return;
    std::vector<Collider2D*>& attached = _physics->_attachScratch;
    attached.clear();
    for (Collider2D* c : _physics->_colliders) {
        if (c->_rigidbody == this) attached.push_back(c);
    }
    for (Collider2D* c : attached) c->_collider = 0, c->_rigidbody = nullptr;
    _physics->world().DestroyBody(_body);  // with the colliders' pieces; wakes what rested on it
    _body = 0;
    _physics->Unregister(this);
    Physics2D* physics = _physics;
    _physics = nullptr;
    // Colliders that stay on become static ones (or join a body further up); those being destroyed
    // with their object are not built again only to go at the frame's end.
    for (Collider2D* c : attached) {
        if (c->isActiveAndEnabled() && c->_physics == physics && !Going(c->gameObject())) c->Build();
    }
    attached.clear();
}

void Rigidbody2D::OnDestroy() {
    // OnDisable clears _physics, so a component that was already disabled is not torn down twice.
    if (_physics) OnDisable();
}

void Rigidbody2D::Forget() {
    _physics = nullptr;
    _body = 0;
}

void Rigidbody2D::SyncFromTransform() {
    uint32_t v = transform()->version();
    if (v == _seenVersion) return;
    _seenVersion = v;
    _physics->world().SetTransform(_body, transform()->position().xy(), EulerZ(transform()->rotation()));
}

void Rigidbody2D::SyncToTransform(Vector2 p, float degrees) {
    Transform* t = transform();
    Vector3 old = t->position();
    t->SetPositionAndRotation({p.x, p.y, old.z}, WrittenRotation(t->rotation(), degrees));
    _seenVersion = t->version();
}

#define LIVE_BODY if (_physics && _body)

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    LIVE_BODY _physics->world().SetType(_body, ToWorld(type));
}
void Rigidbody2D::SetMass(float m) {
    mass = m;
    // With useAutoMass the number is only stored, leaving the density-based mass in force.
    LIVE_BODY if (!useAutoMass) _physics->world().SetMass(_body, m);
}
void Rigidbody2D::SetGravityScale(float s) {
    gravityScale = s;
    LIVE_BODY _physics->world().SetGravityScale(_body, s);
}
void Rigidbody2D::SetDrag(float d) {
    drag = d;
    LIVE_BODY _physics->world().SetLinearDamping(_body, d);
}
void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag = d;
    LIVE_BODY _physics->world().SetAngularDamping(_body, d);
}

Vector2 Rigidbody2D::velocity() const {
    return _physics ? _physics->world().linearVelocity(_body) : Vector2{};
}
void Rigidbody2D::SetVelocity(Vector2 v) {
    LIVE_BODY _physics->world().SetLinearVelocity(_body, v);
}
float Rigidbody2D::angularVelocity() const {
    return _physics ? _physics->world().angularVelocity(_body) : 0.0f;
}
void Rigidbody2D::SetAngularVelocity(float dps) {
    LIVE_BODY _physics->world().SetAngularVelocity(_body, dps);
}
Vector2 Rigidbody2D::position() const {
    return _physics ? _physics->world().position(_body) : transform()->position().xy();
}
float Rigidbody2D::rotation() const {
    return _physics ? _physics->world().rotation(_body) : transform()->eulerAngles().z;
}
bool Rigidbody2D::IsAwake() const {
    return _physics && _physics->world().IsAwake(_body);
}
void Rigidbody2D::WakeUp() {
    LIVE_BODY _physics->world().WakeUp(_body);
}
void Rigidbody2D::Sleep() {
    LIVE_BODY _physics->world().Sleep(_body);
}
void Rigidbody2D::AddForce(Vector2 f) {
    LIVE_BODY _physics->world().AddForce(_body, f);
}
void Rigidbody2D::AddImpulse(Vector2 i) {
    LIVE_BODY _physics->world().AddImpulse(_body, i);
}

#undef LIVE_BODY

}  // namespace engine::physics
