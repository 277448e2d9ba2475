/*
 * Ties scene colliders to shapes in the physics world. Enabling registers a collider and builds
 * its shape, on the nearest live Rigidbody2D or else on a static body made for it; disabling
 * either parks that shape or drops it. Physics2D calls back each step when a transform or layer
 * has changed, and that ends in a moved body, a new layer or a full rebuild. The subclasses only
 * turn their fields into body-space geometry; the base class owns the handles, which are zero when
 * nothing is built.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/geometry/Polygon.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlaneAngle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine::physics {

// Goes through world space, then undoes the body's position and z rotation but not its scale, so
// scale ends up baked into the shape. With the body at (2, 0) turned 90 degrees, world point (2,
// 1) gives d = (0, 1) and the result (1, 0).
Vector2 Collider2D::ToBody(const Transform& self, const Transform& bodyTransform, Vector2 local) {
    Vector3 world = self.TransformPoint(Vector3{local.x, local.y, 0});
    Vector3 origin = bodyTransform.position();
    float a = -bodyTransform.eulerAngles().z * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    Vector2 d{world.x - origin.x, world.y - origin.y};
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

namespace {
// Ancestors count too, since destroying a parent takes this object with it.
bool Going(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->isDestroyPending()) return true;
    return false;
}

// Returns the nearest component whether or not it has a body in the world; callers check that
// themselves.
Rigidbody2D* NearestBody(const GameObject* from) {
    for (const GameObject* o = from; o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}
}  // namespace

void Collider2D::OnEnable() {
    Physics2D* current = Physics2D::Current();
    if (_parked) {
        // Cleared before the sync below, which returns at once while the collider is parked.
        _parked = false;
        if (_physics == current && CanResume()) {
            // Switched off and on again (a screw in flight): the same shape, moved where it is now.
            _physics->world().SetColliderEnabled(_collider, true);
            SyncFromTransform();
            return;
        }
        if (_physics) Unpark();
    }
    _physics = current;
    if (!_physics) return;
    _physics->Register(this);
    Build();
}

void Collider2D::OnDisable() {
    if (!_physics) return;
    // A shape on a body that never moves by itself (its own static one, or a kinematic or static
    // Rigidbody2D) is kept switched off in the world, to be switched on again without being made
    // anew; one that adds mass to a dynamic body, or that goes with its object, is dropped.
    const bool keep = _collider && !Going(gameObject()) &&
                      (_ownBody || (_rigidbody && _rigidbody->bodyType != RigidbodyType2D::Dynamic));
    // A parked collider stays registered and keeps _physics, so the world's destructor can still
    // reach it through Forget.
    if (keep) {
        _physics->world().SetColliderEnabled(_collider, false);
        _parked = true;
        return;
    }
    Unpark();
}

void Collider2D::OnDestroy() {
    _parked = false;
    // _physics is still set here for a parked collider, whose kept shape is released now; after a
    // full drop it is null and nothing is left to do.
    if (_physics) Unpark();
}

// Needs a non-null _physics, which is cleared last because both calls before it go through it.
void Collider2D::Unpark() {
    _parked = false;
    Drop();
    _physics->Unregister(this);
    _physics = nullptr;
}

bool Collider2D::CanResume() const {
    PhysicsWorld2D& w = _physics->world();
    if (!_collider || !w.IsColliderAlive(_collider)) return false;
    Rigidbody2D* nearest = NearestBody(gameObject());
    // The pointer comparison comes first, so _rigidbody is only dereferenced once it has just been
    // found in the hierarchy.
    if (_rigidbody)
        return nearest == _rigidbody && _rigidbody->_body && _rigidbody->_physics == _physics &&
               w.bodyOf(_collider) == _rigidbody->_body;
    // A static collider must be rebuilt if a Rigidbody2D with a live body now sits on its object
    // or above it.
    return !(nearest && nearest->_body && nearest->_physics == _physics) && _ownBody && w.IsAlive(_ownBody);
}

// Called while the world is being destroyed, so the handles are cleared without any call into it.
// With _physics null, a later OnDisable or OnDestroy does nothing.
void Collider2D::Forget() {
    _parked = false;
    _physics = nullptr;
    _rigidbody = nullptr;
    _collider = _ownBody = 0;
}

void Collider2D::Drop() {
    PhysicsWorld2D& w = _physics->world();
    if (_collider) w.DestroyCollider(_collider);
    if (_ownBody) w.DestroyBody(_ownBody);
    _collider = _ownBody = 0;
    _rigidbody = nullptr;
}

void Collider2D::Build() {
    Drop();
    PhysicsWorld2D& w = _physics->world();
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* rb = o->GetComponent<Rigidbody2D>()) {
            if (rb->_body && rb->_physics == _physics) _rigidbody = rb;
            // The search ends at the nearest Rigidbody2D even if it has no body in this world; the
            // collider then becomes static instead of joining one further up.
            break;
        }
    }
    BodyId body;
    const Transform* bodyTransform;
    if (_rigidbody) {
        body = _rigidbody->_body;
        bodyTransform = _rigidbody->transform();
    } else {
        BodyDef d;
        d.type = BodyType::Static;
        d.position = transform()->position().xy();
        d.rotation = transform()->eulerAngles().z;
        body = _ownBody = w.CreateBody(d);
        bodyTransform = transform();
    }
    ColliderDef def;
    def.layer = _layer = layer();
    def.isTrigger = isTrigger;
    def.density = density;
    def.friction = friction;
    def.restitution = bounciness;
    def.userData = this;
    // Snapshot that TakeMove compares with to tell a rebuild from a plain move.
    _scale = transform()->lossyScale();
    _localPosition = transform()->localPosition();
    _localRotation = transform()->localRotation();
    _seenVersion = transform()->version();
    try {
        _collider = Build(w, body, def, *transform(), *bodyTransform);
    } catch (const geometry::GeometryError& e) {
        // Leaves no empty static body behind when the geometry is rejected; _collider is already 0
        // from Drop. The error is passed on with the object's path added.
        if (_ownBody) w.DestroyBody(_ownBody);
        _ownBody = 0;
        _rigidbody = nullptr;
        throw geometry::GeometryError("collider on '" + gameObject()->path() + "': " + e.what());
    }
}

void Collider2D::Refresh() {
    if (_physics && isActiveAndEnabled()) Build();
}

void Collider2D::SyncFromTransform() {
    if (_parked) return;  // caught up when switched on again
    PhysicsWorld2D& w = _physics->world();
    int l = layer();
    if (l != _layer && _collider) {
        _layer = l;
        w.SetLayer(_collider, l);
    }
    uint32_t v = transform()->version();
    if (v != _seenVersion) TakeMove(v);
}

void Collider2D::FollowOwnBody(const Transform& t) {
    // The shape is stored relative to this body, so moving the body is enough and the shape is
    // kept.
    _physics->world().SetTransform(_ownBody, t.position().xy(), EulerZ(t.rotation()));
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger = trigger;
    // Changed in place, without a rebuild, and on a parked shape as well.
    if (_physics && _collider) _physics->world().SetTrigger(_collider, trigger);
}

void Collider2D::SetOffset(Vector2 o) {
    if (o == offset) return;
    offset = o;
    Refresh();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A parked shape still exists in the world, so it is ruled out explicitly.
    return _physics && _collider && !_parked && _physics->world().ColliderContains(_collider, point);
}

ColliderId CircleCollider2D::Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def,
                                   const Transform& self, const Transform& bodyTransform) {
    Vector3 s = self.lossyScale();
    // A circle stays a circle under uneven scale by taking the larger axis, and the absolute value
    // keeps a mirrored one positive: radius 0.5 at scale (-2, 1) gives 1.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return world.AddCircle(body, ToBody(self, bodyTransform, offset), r, def);
}

void CircleCollider2D::SetRadius(float r) {
    if (r == radius) return;
    radius = r;
    Refresh();
}

ColliderId BoxCollider2D::Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& def,
                                const Transform& self, const Transform& bodyTransform) {
    geometry::Path box;
    for (Vector2 corner :
         {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
        box.push_back(ToBody(self, bodyTransform, offset + Vector2{corner.x * size.x, corner.y * size.y}));
    }
    geometry::MakeCounterClockwise(box);  // a mirrored object turns it round
    // Four mapped corners are handed over as one ready-made piece.
    geometry::Path pieces[] = {box};
    return world.AddConvexPieces(body, pieces, def);
}

void BoxCollider2D::SetSize(Vector2 s) {
    if (s == size) return;
    size = s;
    Refresh();
}

ColliderId PolygonCollider2D::Build(PhysicsWorld2D& world, BodyId body, const ColliderDef& defIn,
                                    const Transform& self, const Transform& bodyTransform) {
    std::vector<geometry::Path> mapped;
    mapped.reserve(paths.size());
    // Order is kept, because the position in the list tells the outline from the holes.
    for (const auto& path : paths) {
        geometry::Path p;
        p.reserve(path.size());
        for (Vector2 q : path) p.push_back(ToBody(self, bodyTransform, offset + q));
        mapped.push_back(std::move(p));
    }
    ColliderDef def = defIn;
    def.simplifyWhenFree = simplifyWhenFree;
    return world.AddPolygon(body, mapped, def);
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> p) {
    // Paths are not compared with the old ones, so each call on an enabled collider in a world
    // rebuilds the shape and changes its id.
    paths = std::move(p);
    Refresh();
}

}  // namespace engine::physics
