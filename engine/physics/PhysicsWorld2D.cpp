#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace engine::physics {

using geometry::GeometryError;
using geometry::Path;

namespace {

b2Vec2 B(Vector2 v) {
    return {v.x, v.y};
}
Vector2 V(b2Vec2 v) {
    return {v.x, v.y};
}
b2BodyType B(BodyType t) {
    return t == BodyType::Static      ? b2_staticBody
           : t == BodyType::Kinematic ? b2_kinematicBody
                                      : b2_dynamicBody;
}
uint64_t Key(ColliderId a, ColliderId b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}
// Speed (units per second) above which a free stick may drop its holes.
constexpr float kSimplifySpeed = 1.0f;
// How far the outline of a freely moving stick may stray from the drawn one.
constexpr float kCoarseOutline = 0.02f;
// Far enough for "unlimited" on any board while keeping float precision along the ray.
constexpr float kLongestRay = 1e5f;
// Up to these many boxes of a moved body and of the bodies asleep, WakeAround tests them pairwise
// rather than searching the broad phase: a search costs about as much as a hundred box tests.
constexpr int kMaxDirectBoxes = 16;
constexpr int kMaxDirectSleepingBoxes = 64;

// A fixture's broad-phase proxies are Box2D's own; these member pointers, named from a derived
// class, read them as they are.
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::*kProxiesOf = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*kCountOf = &FixtureProxies::m_proxyCount;
};
constexpr b2FixtureProxy* b2Fixture::*kProxies = FixtureProxies::kProxiesOf;
constexpr int32 b2Fixture::*kProxyCount = FixtureProxies::kCountOf;

// A contact's filtering flag is set by Box2D's own member, named the same way.
struct ContactFiltering : b2Contact {
    static constexpr void (b2Contact::*kFlagOf)() = &ContactFiltering::FlagForFiltering;
};
constexpr void (b2Contact::*kFlagForFiltering)() = ContactFiltering::kFlagOf;

// What b2Fixture::Refilter does to the broad phase: its proxies go into the move buffer, in order.
void TouchProxies(b2BroadPhase& broadPhase, const b2Fixture* f) {
    const b2FixtureProxy* proxies = f->*kProxies;
    for (int32 i = 0; i < f->*kProxyCount; ++i) broadPhase.TouchProxy(proxies[i].proxyId);
}

// Box2D hands its contact manager out const only; the world is ours to change.
b2BroadPhase& BroadPhase(b2World& world) {
    return const_cast<b2BroadPhase&>(world.GetContactManager().m_broadPhase);
}

// Box2D's ResetMassData over fixtures and densities as they were at its last call gives the same mass
// and centre again, and adds the angular velocity crossed with a zero move to the velocity: that
// changes a component only when it is -0 (to +0). Apart from that case the call can be left out.
void ResetMassAgain(b2Body* body) {
    const b2Vec2 v = body->GetLinearVelocity();
    if ((v.x == 0 && std::signbit(v.x)) || (v.y == 0 && std::signbit(v.y))) body->ResetMassData();
}

ColliderId ColliderOfFixture(b2Fixture* f) {
    return static_cast<ColliderId>(f->GetUserData().pointer);
}

// The box of each piece of `body` where it is now, into `out`: how many, or -1 when out is too small.
int PieceBoxes(const b2Body* body, std::span<b2AABB> out) {
    size_t n = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (n == out.size()) return -1;
            f->GetShape()->ComputeAABB(&out[n++], body->GetTransform(), i);
        }
    }
    return static_cast<int>(n);
}

// Wakes the bodies other than `self` that sleep with a broad-phase (fat) box overlapping one of
// `boxes`, as a broad-phase search per box would, by testing their boxes directly: false, having
// perhaps woken some, when they have too many boxes for that to pay. Which finds a body first does
// not matter: waking is the same, and what this woke a search then skips.
bool WakeSleepersIn(b2World& world, const b2Body* self, std::span<const b2AABB> boxes) {
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    int sleepingBoxes = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b == self || b->GetType() == b2_staticBody || b->IsAwake()) continue;
        for (const b2Fixture* f = b->GetFixtureList(); f && !b->IsAwake(); f = f->GetNext()) {
            const b2FixtureProxy* proxies = f->*kProxies;
            for (int32 p = 0; p < f->*kProxyCount && !b->IsAwake(); ++p) {
                if (++sleepingBoxes > kMaxDirectSleepingBoxes) return false;
                const b2AABB& fat = broadPhase.GetFatAABB(proxies[p].proxyId);
                for (const b2AABB& box : boxes) {
                    if (b2TestOverlap(fat, box)) {
                        b->SetAwake(true);
                        break;
                    }
                }
            }
        }
    }
    return true;
}

std::vector<b2PolygonShape> Shapes(std::span<const Path> pieces) {
    std::vector<b2PolygonShape> shapes(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
        b2Vec2 pts[b2_maxPolygonVertices];
        for (size_t i = 0; i < pieces[p].size(); ++i) pts[i] = B(pieces[p][i]);
        shapes[p].Set(pts, static_cast<int32>(pieces[p].size()));
    }
    return shapes;
}

}  // namespace

// mass is the requested total, kept apart from the b2Body because Box2D recomputes its own from
// the densities when fixtures change; zero or less leaves the density result in force.
struct PhysicsWorld2D::Body {
    b2Body* body = nullptr;
    float mass = 0;
    void* userData = nullptr;
    std::vector<ColliderId> colliders;
};

struct PhysicsWorld2D::Collider {
    enum class Kind { Circle, Pieces } kind = Kind::Pieces;
    BodyId body = 0;
    ColliderId id = 0;
    ColliderDef def;
    bool enabled = true;
    Vector2 centre;
    float radius = 0;
    // Box2D's shapes of the convex pieces, worked out once: every build copies them as they are.
    std::vector<b2PolygonShape> pieces;
    // With simplifyWhenFree: the other set of pieces, and the holes as circles (local).
    std::vector<b2PolygonShape> otherPieces;
    std::vector<std::pair<Vector2, float>> holes;
    // A circle (local) about every hole, rim included, a little wider than it must be: a point
    // outside it is in none of them.
    Vector2 holesCentre;
    float holesReach = 0;
    bool simplified = false;
    bool wasAwake = true;
    std::vector<b2Fixture*> fixtures;
    uint32_t touched = 0;  // the refilter round in which its proxies last went into the move buffer
};

class PhysicsWorld2D::Filter : public b2ContactFilter {
  public:
    explicit Filter(PhysicsWorld2D& w) : _w(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = _w.GetCollider(static_cast<ColliderId>(a->GetUserData().pointer));
        const Collider* cb = _w.GetCollider(static_cast<ColliderId>(b->GetUserData().pointer));
        if (!ca || !cb || !ca->enabled || !cb->enabled) return false;
        if (!_w._matrix.Collides(ca->def.layer, cb->def.layer)) return false;
        return _w._ignoredBodyPairs.empty() || !_w.IsCollisionIgnored(ca->body, cb->body);
    }

  private:
    PhysicsWorld2D& _w;
};

// Records only: the world is never changed inside Box2D's callbacks.
class PhysicsWorld2D::Listener : public b2ContactListener {
  public:
    explicit Listener(PhysicsWorld2D& w) : _w(w) {}
    void BeginContact(b2Contact* c) override { _w.Record(c->GetFixtureA(), c->GetFixtureB(), +1); }
    void EndContact(b2Contact* c) override { _w.Record(c->GetFixtureA(), c->GetFixtureB(), -1); }

  private:
    PhysicsWorld2D& _w;
};

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity)
    : _world(std::make_unique<b2World>(B(gravity))),
      _filter(std::make_unique<Filter>(*this)),
      _listener(std::make_unique<Listener>(*this)) {
    _world->SetContactFilter(_filter.get());
    _world->SetContactListener(_listener.get());
    _world->SetContinuousPhysics(false);
    _deltas.reserve(256);
    _pairs.reserve(256);
    _events.reserve(256);
    _ignoredBodyPairs.reserve(1024);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Destroying the world ends contacts; nothing should be recorded any more.
    _world->SetContactListener(nullptr);
}

// Id 0 wraps round to the largest index, so one comparison turns away both it and ids past the end.
PhysicsWorld2D::Body* PhysicsWorld2D::GetBody(BodyId id) const {
    const size_t at = static_cast<size_t>(id) - 1;
    return at < _bodies.size() ? _bodies[at].get() : nullptr;
}

PhysicsWorld2D::Collider* PhysicsWorld2D::GetCollider(ColliderId id) const {
    const size_t at = static_cast<size_t>(id) - 1;
    return at < _colliders.size() ? _colliders[at].get() : nullptr;
}

// ---- bodies

BodyId PhysicsWorld2D::CreateBody(const BodyDef& def) {
    b2BodyDef bd;
    bd.type = B(def.type);
    bd.position = B(def.position);
    bd.angle = def.rotation * kDeg2Rad;
    bd.linearVelocity = B(def.linearVelocity);
    bd.angularVelocity = def.angularVelocity * kDeg2Rad;
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.allowSleep = def.allowSleep;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    auto rec = std::make_unique<Body>();
    rec->body = _world->CreateBody(&bd);
    rec->mass = def.mass;
    _bodies.push_back(std::move(rec));
    BodyId id = static_cast<BodyId>(_bodies.size());
    _bodies.back()->body->GetUserData().pointer = id;
    SetUserData(id, def.userData);
    ++_liveBodies;
    return id;
}

void PhysicsWorld2D::DestroyBody(BodyId id) {
    Body* b = GetBody(id);
    if (!b) return;
    // The body goes: its mass while its pieces go matters to nothing, so none adds to it.
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(0);
    for (ColliderId c : b->colliders) {
        if (Collider* col = GetCollider(c)) {
            if (!col->holes.empty()) std::erase(_simplifiable, c);
            if (col->kind == Collider::Kind::Circle) std::erase(_circles, c);
            DropFixtures(*col);
            _colliders[c - 1].reset();
            --_liveColliders;
        }
    }
    _world->DestroyBody(b->body);  // wakes what rested on it
    _bodies[id - 1].reset();
    --_liveBodies;
}

bool PhysicsWorld2D::IsAlive(BodyId body) const {
    return GetBody(body) != nullptr;
}

// Opens an accessor: looks up the record, returns fallback for a dead or zero id, and leaves rec
// and b in scope. Void methods pass nothing, which makes it a plain return. The cast to void
// silences the warning where b goes unused.
#define BODY_OR(fallback)      \
    Body* rec = GetBody(body); \
    if (!rec) return fallback; \
    b2Body* b = rec->body;     \
    (void)b

BodyType PhysicsWorld2D::type(BodyId body) const {
    BODY_OR(BodyType::Static);
    return b->GetType() == b2_staticBody      ? BodyType::Static
           : b->GetType() == b2_kinematicBody ? BodyType::Kinematic
                                              : BodyType::Dynamic;
}

void PhysicsWorld2D::SetType(BodyId body, BodyType t) {
    BODY_OR();
    if (b->GetType() == B(t)) return;
    ++_refilterRound;
    b->SetType(B(t));
    if (t == BodyType::Dynamic && rec->mass > 0) SetMass(body, rec->mass);
    b->SetAwake(t != BodyType::Static);
    WakeAround(b);
}

Vector2 PhysicsWorld2D::position(BodyId body) const {
    BODY_OR({});
    return V(b->GetPosition());
}

float PhysicsWorld2D::rotation(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetAngle() * kRad2Deg;
}

void PhysicsWorld2D::SetTransform(BodyId body, Vector2 p, float degrees) {
    BODY_OR();
    float angle = degrees * kDeg2Rad;
    if (V(b->GetPosition()) == p && b->GetAngle() == angle) return;
    // What touched it before the move and what it overlaps now, in one look when its pieces are few.
    b2AABB boxes[2 * kMaxDirectBoxes];
    const int before = PieceBoxes(b, std::span(boxes, kMaxDirectBoxes));
    if (before < 0) WakeAround(b);
    b->SetTransform(B(p), angle);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    if (before < 0) {
        WakeAround(b);
        return;
    }
    const auto n = static_cast<size_t>(before);
    PieceBoxes(b, std::span(boxes + n, n));  // the same pieces, moved
    WakeAround(b, std::span(boxes, 2 * n), false);
}

Vector2 PhysicsWorld2D::linearVelocity(BodyId body) const {
    BODY_OR({});
    return V(b->GetLinearVelocity());
}
void PhysicsWorld2D::SetLinearVelocity(BodyId body, Vector2 v) {
    BODY_OR();
    b->SetLinearVelocity(B(v));
}
float PhysicsWorld2D::angularVelocity(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetAngularVelocity() * kRad2Deg;
}
void PhysicsWorld2D::SetAngularVelocity(BodyId body, float dps) {
    BODY_OR();
    b->SetAngularVelocity(dps * kDeg2Rad);
}
float PhysicsWorld2D::gravityScale(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetGravityScale();
}
void PhysicsWorld2D::SetGravityScale(BodyId body, float s) {
    BODY_OR();
    b->SetGravityScale(s);
    b->SetAwake(true);
}
float PhysicsWorld2D::linearDamping(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetLinearDamping();
}
void PhysicsWorld2D::SetLinearDamping(BodyId body, float d) {
    BODY_OR();
    b->SetLinearDamping(d);
}
float PhysicsWorld2D::angularDamping(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetAngularDamping();
}
void PhysicsWorld2D::SetAngularDamping(BodyId body, float d) {
    BODY_OR();
    b->SetAngularDamping(d);
}
float PhysicsWorld2D::mass(BodyId body) const {
    BODY_OR(0.0f);
    return b->GetMass();
}
void PhysicsWorld2D::SetMass(BodyId body, float m) {
    BODY_OR();
    rec->mass = m;
    b->ResetMassData();
    ScaleMass(*rec);
}

void PhysicsWorld2D::ScaleMass(Body& rec) {
    b2Body* b = rec.body;
    const float m = rec.mass;
    if (m > 0 && b->GetType() == b2_dynamicBody) {
        b2MassData md;
        b->GetMassData(&md);
        float scale = md.mass > 0 ? m / md.mass : 0;
        // Keep the shape's distribution: inertia about the centre scales with the mass.
        float centreInertia = md.I - md.mass * b2Dot(md.center, md.center);
        md.mass = m;
        md.I = scale > 0 ? centreInertia * scale + m * b2Dot(md.center, md.center) : md.I;
        b->SetMassData(&md);
    }
}
bool PhysicsWorld2D::IsAwake(BodyId body) const {
    BODY_OR(false);
    return b->IsAwake();
}
bool PhysicsWorld2D::AwakeDynamicPlacement(BodyId body, Vector2& p, float& degrees) const {
    BODY_OR(false);
    if (b->GetType() != b2_dynamicBody || !b->IsAwake()) return false;
    p = V(b->GetPosition());
    degrees = b->GetAngle() * kRad2Deg;
    return true;
}
void PhysicsWorld2D::WakeUp(BodyId body) {
    BODY_OR();
    b->SetAwake(true);
}
void PhysicsWorld2D::Sleep(BodyId body) {
    BODY_OR();
    b->SetAwake(false);
}
bool PhysicsWorld2D::IsSleepingAllowed(BodyId body) const {
    BODY_OR(false);
    return b->IsSleepingAllowed();
}
void PhysicsWorld2D::SetSleepingAllowed(BodyId body, bool allowed) {
    BODY_OR();
    b->SetSleepingAllowed(allowed);
}
void PhysicsWorld2D::SetEnabled(BodyId body, bool enabled) {
    BODY_OR();
    if (b->IsEnabled() == enabled) return;
    if (!enabled) WakeAround(b);
    ++_refilterRound;  // switching off takes its proxies out of the move buffer
    b->SetEnabled(enabled);
    if (enabled) WakeAround(b);
}
void PhysicsWorld2D::AddForce(BodyId body, Vector2 f) {
    BODY_OR();
    b->ApplyForceToCenter(B(f), true);
}
void PhysicsWorld2D::AddImpulse(BodyId body, Vector2 i) {
    BODY_OR();
    b->ApplyLinearImpulseToCenter(B(i), true);
}
void* PhysicsWorld2D::userData(BodyId body) const {
    BODY_OR(nullptr);
    return rec->userData;
}
void PhysicsWorld2D::SetUserData(BodyId body, void* data) {
    BODY_OR();
    rec->userData = data;
}

// ---- colliders

ColliderId PhysicsWorld2D::AddCollider(BodyId body, std::unique_ptr<Collider> c) {
    Body* b = GetBody(body);
    if (!b) throw std::invalid_argument("collider added to a body that does not exist");
    c->body = body;
    _colliders.push_back(std::move(c));
    ColliderId id = static_cast<ColliderId>(_colliders.size());
    Collider& col = *_colliders.back();
    col.id = id;
    b->colliders.push_back(id);
    ++_liveColliders;
    // The id must be set and the slot filled by now: fixtures carry the id, and the contact filter
    // looks the collider up by it.
    BuildFixtures(col);
    return id;
}

void PhysicsWorld2D::BuildFixtures(Collider& c, bool wake) {
    Body& b = *GetBody(c.body);
    b2FixtureDef fd;
    fd.density = 0;  // set below, so that the mass is worked out once and not per piece
    fd.friction = c.def.friction;
    fd.restitution = c.def.restitution;
    fd.isSensor = c.def.isTrigger;
    fd.userData.pointer = c.id;
    if (c.kind == Collider::Kind::Circle) {
        b2CircleShape shape;
        shape.m_p = B(c.centre);
        shape.m_radius = c.radius;
        fd.shape = &shape;
        c.fixtures.push_back(b.body->CreateFixture(&fd));
    } else {
        for (const b2PolygonShape& shape : c.pieces) {
            fd.shape = &shape;
            c.fixtures.push_back(b.body->CreateFixture(&fd));
        }
    }
    if (b.body->IsEnabled()) c.touched = _refilterRound;  // new proxies are in the move buffer
    for (b2Fixture* f : c.fixtures) f->SetDensity(c.def.density);
    if (b.mass > 0) {
        SetMass(c.body, b.mass);
    } else {
        b.body->ResetMassData();
    }
    // A new trigger does not see bodies that sleep inside it until they wake.
    if (wake) WakeAround(b.body);
}

void PhysicsWorld2D::DropFixtures(Collider& c) {
    Body* b = GetBody(c.body);
    // Box2D works the mass out again after every destroyed fixture; with no density that is cheap.
    for (b2Fixture* f : c.fixtures) f->SetDensity(0);
    for (b2Fixture* f : c.fixtures) b->body->DestroyFixture(f);
    // Each destroy worked the mass out again, the last one over what is left now.
    if (c.fixtures.empty()) {
        b->body->ResetMassData();
    } else {
        ResetMassAgain(b->body);
    }
    c.fixtures.clear();
}

ColliderId PhysicsWorld2D::AddCircle(BodyId body, Vector2 centre, float radius, const ColliderDef& def) {
    if (!(radius > 0)) throw GeometryError("circle collider needs a positive radius");
    auto c = std::make_unique<Collider>();
    c->kind = Collider::Kind::Circle;
    c->def = def;
    c->centre = centre;
    c->radius = radius;
    ColliderId id = AddCollider(body, std::move(c));
    if (!def.isTrigger) {
        _circles.push_back(id);
        _circlePoints.reserve(_circles.size());
    }
    return id;
}

ColliderId PhysicsWorld2D::AddBox(BodyId body, Vector2 centre, Vector2 size, float angleDegrees,
                                  const ColliderDef& def) {
    float c = std::cos(angleDegrees * kDeg2Rad), s = std::sin(angleDegrees * kDeg2Rad);
    Path box;
    // Corners run counter-clockwise from the lower left, are scaled to half the size, turned, then
    // moved. Size (2, 4) at 90 degrees about the origin takes the first corner from (-1, -2) to
    // (2, -1).
    for (Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        Vector2 p{corner.x * size.x / 2, corner.y * size.y / 2};
        box.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
    Path pieces[] = {box};
    return AddConvexPieces(body, pieces, def);
}

ColliderId PhysicsWorld2D::AddPolygon(BodyId body, std::span<const Path> paths, const ColliderDef& def,
                                      const geometry::DecompositionOptions& options) {
    if (paths.empty()) throw GeometryError("polygon collider has no outline path");
    std::vector<Path> pieces = geometry::DecomposeConvex(paths[0], paths.subspan(1), options);
    if (!def.simplifyWhenFree || paths.size() < 2) return AddConvexPieces(body, pieces, def);
    // Only used while the body moves freely, so a coarser outline will do: it needs fewer pieces.
    geometry::DecompositionOptions coarse = options;
    coarse.maxEdgeLength = 0;
    std::vector<Path> solid =
        geometry::DecomposeConvex(geometry::SimplifyPath(paths[0], kCoarseOutline), {}, coarse);
    ColliderId id = AddConvexPieces(body, pieces, def);
    Collider& c = *GetCollider(id);
    c.otherPieces = Shapes(solid);
    for (const Path& hole : paths.subspan(1)) {
        Vector2 centre;
        for (Vector2 p : hole) centre += p;
        centre = centre / static_cast<float>(hole.size());
        float r = 0;
        for (Vector2 p : hole) r = std::max(r, (p - centre).magnitude());
        c.holes.push_back({centre, r});
    }
    Vector2 lo = c.holes.front().first, hi = lo;
    for (const auto& [centre, r] : c.holes) {
        lo = {std::min(lo.x, centre.x), std::min(lo.y, centre.y)};
        hi = {std::max(hi.x, centre.x), std::max(hi.y, centre.y)};
    }
    c.holesCentre = (lo + hi) * 0.5f;
    // Worked out wide: one percent, and more than any rounding of the placements of the holes and of
    // this centre can stray at the holes' distance from the body's origin.
    double reach = 0, far = 0;
    for (const auto& [centre, r] : c.holes) {
        reach = std::max(
            reach, std::hypot(double{centre.x} - c.holesCentre.x, double{centre.y} - c.holesCentre.y) + r);
        far = std::max(far, std::hypot(double{centre.x}, double{centre.y}) + r);
    }
    c.holesReach = static_cast<float>(reach * 1.01 + 1e-4 * (1 + far));
    _simplifiable.push_back(id);
    return id;
}

ColliderId PhysicsWorld2D::AddConvexPieces(BodyId body, std::span<const Path> pieces,
                                           const ColliderDef& def) {
    if (pieces.empty()) throw GeometryError("collider has no pieces");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (std::string why = geometry::CheckConvexPiece(pieces[i]); !why.empty()) {
            throw GeometryError("piece " + std::to_string(i) + ": " + why);
        }
    }
    auto c = std::make_unique<Collider>();
    c->def = def;
    c->pieces = Shapes(pieces);
    return AddCollider(body, std::move(c));
}

void PhysicsWorld2D::DestroyCollider(ColliderId id) {
    Collider* c = GetCollider(id);
    if (!c) return;
    Body* b = GetBody(c->body);
    b->body->SetAwake(b->body->GetType() != b2_staticBody);
    WakeAround(b->body);
    DropFixtures(*c);
    if (!c->holes.empty()) std::erase(_simplifiable, id);
    if (c->kind == Collider::Kind::Circle) std::erase(_circles, id);
    std::erase(b->colliders, id);
    if (b->mass > 0) {
        ResetMassAgain(b->body);  // DropFixtures left it as the pieces left give it
        ScaleMass(*b);
    }
    _colliders[id - 1].reset();
    --_liveColliders;
}

bool PhysicsWorld2D::IsColliderAlive(ColliderId collider) const {
    return GetCollider(collider) != nullptr;
}

BodyId PhysicsWorld2D::bodyOf(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c ? c->body : 0;
}

int PhysicsWorld2D::layer(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c ? c->def.layer : 0;
}

void PhysicsWorld2D::SetLayer(ColliderId collider, int layer) {
    Collider* c = GetCollider(collider);
    if (!c || c->def.layer == layer) return;
    c->def.layer = layer;
    Refilter(*c);
    b2Body* b = GetBody(c->body)->body;
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    WakeAround(b);
}

bool PhysicsWorld2D::isTrigger(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c && c->def.isTrigger;
}

void PhysicsWorld2D::SetTrigger(ColliderId collider, bool trigger) {
    Collider* c = GetCollider(collider);
    if (!c || c->def.isTrigger == trigger) return;
    // Rebuilt rather than flipped, so that touching contacts end (and are counted) as what they were.
    DropFixtures(*c);
    c->def.isTrigger = trigger;
    if (c->kind == Collider::Kind::Circle) {
        if (trigger) {
            std::erase(_circles, collider);
        } else {
            _circles.push_back(collider);
            _circlePoints.reserve(_circles.size());
        }
    }
    BuildFixtures(*c);
    b2Body* b = GetBody(c->body)->body;
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

bool PhysicsWorld2D::enabled(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c && c->enabled;
}

void PhysicsWorld2D::SetColliderEnabled(ColliderId collider, bool enabled) {
    Collider* c = GetCollider(collider);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    Refilter(*c);
    b2Body* b = GetBody(c->body)->body;
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    WakeAround(b);
}

bool PhysicsWorld2D::isSimplified(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c && c->simplified;
}

int PhysicsWorld2D::pieceCount(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c ? static_cast<int>(c->fixtures.size()) : 0;
}

void* PhysicsWorld2D::colliderUserData(ColliderId collider) const {
    Collider* c = GetCollider(collider);
    return c ? c->def.userData : nullptr;
}

void PhysicsWorld2D::SetColliderUserData(ColliderId collider, void* data) {
    if (Collider* c = GetCollider(collider)) c->def.userData = data;
}

// ---- layers

void PhysicsWorld2D::SetCollisionMatrix(const CollisionMatrix& matrix) {
    _matrix = matrix;
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) {
        Refilter(b);
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
    }
}

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
    CollisionMatrix m = _matrix;
    m.Set(a, b, collide);
    SetCollisionMatrix(m);
}

void PhysicsWorld2D::IgnoreCollision(BodyId a, BodyId b, bool ignore) {
    if (a == b) return;
    const uint64_t key = Key(a, b);
    const auto at = std::lower_bound(_ignoredBodyPairs.begin(), _ignoredBodyPairs.end(), key);
    const bool present = at != _ignoredBodyPairs.end() && *at == key;
    if (present == ignore) return;
    if (ignore)
        _ignoredBodyPairs.insert(at, key);
    else
        _ignoredBodyPairs.erase(at);
    for (BodyId id : {a, b}) {
        Body* rec = GetBody(id);
        if (!rec) continue;
        Refilter(rec->body);
        if (rec->body->GetType() != b2_staticBody) rec->body->SetAwake(true);
    }
}

// Box2D's Refilter flags the fixture's contacts for filtering at the next step and puts its proxy
// in the broad phase's move buffer, whose proxies look for pairs at the next step. A fixture made or
// refiltered since the last step is in that buffer already, and contacts only come at a step, so
// the first call flagged all it has: doing it again would only add the same proxy to the buffer
// again, and have the step find every pair of it once more (the first time each pair is found, and
// so the order in which contacts are made, stays the same).
//
// b2Fixture::Refilter walks the body's whole contact list for each fixture, which for a stick of
// many pieces is pieces times contacts. Both refilters below do what it does for each fixture in
// one walk of the contacts: the contacts it would flag are flagged (a flag, so the order does not
// matter) and the fixtures' proxies are touched in the same order as before.
void PhysicsWorld2D::Refilter(Collider& c) {
    if (c.touched == _refilterRound) return;
    c.touched = _refilterRound;
    if (c.fixtures.empty()) return;
    b2Body* body = c.fixtures.front()->GetBody();
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (ColliderOfFixture(contact->GetFixtureA()) == c.id ||
            ColliderOfFixture(contact->GetFixtureB()) == c.id)
            (contact->*kFlagForFiltering)();
    }
    b2BroadPhase& broadPhase = BroadPhase(*_world);
    for (const b2Fixture* f : c.fixtures) TouchProxies(broadPhase, f);
}

void PhysicsWorld2D::Refilter(b2Body* body) {
    // Which of its fixtures are refiltered is decided before any collider is marked.
    auto due = [&](b2Fixture* f) {
        const Collider* c = GetCollider(ColliderOfFixture(f));
        return !c || c->touched != _refilterRound;
    };
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        b2Fixture* own =
            contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureA() : contact->GetFixtureB();
        if (due(own)) (contact->*kFlagForFiltering)();
    }
    // In the body's own fixture order; the colliders are marked once all are done.
    b2BroadPhase& broadPhase = BroadPhase(*_world);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (due(f)) TouchProxies(broadPhase, f);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (Collider* c = GetCollider(ColliderOfFixture(f))) c->touched = _refilterRound;
}

bool PhysicsWorld2D::IsCollisionIgnored(BodyId a, BodyId b) const {
    return std::binary_search(_ignoredBodyPairs.begin(), _ignoredBodyPairs.end(), Key(a, b));
}

void PhysicsWorld2D::WakeAround(b2Body* body) {
    b2AABB boxes[kMaxDirectBoxes];
    const int n = PieceBoxes(body, boxes);
    if (n < 0) {
        WakeAround(body, {}, true);
    } else {
        WakeAround(body, std::span(boxes, static_cast<size_t>(n)), false);
    }
}

void PhysicsWorld2D::WakeAround(b2Body* body, std::span<const b2AABB> boxes, bool everyPiece) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
    }
    if (everyPiece) {
        // With none asleep (a board being built) the search would find nothing to do, at one per piece.
        bool anyAsleep = false;
        for (b2Body* b = _world->GetBodyList(); b && !anyAsleep; b = b->GetNext())
            anyAsleep = b != body && b->GetType() != b2_staticBody && !b->IsAwake();
        if (!anyAsleep) return;
    } else if (WakeSleepersIn(*_world, body, boxes)) {
        return;
    }
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* other = f->GetBody();
            if (other != self && other->GetType() != b2_staticBody && !other->IsAwake())
                other->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = body;
    if (!everyPiece) {
        for (const b2AABB& box : boxes) _world->QueryAABB(&waker, box);
        return;
    }
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
            _world->QueryAABB(&waker, box);
        }
    }
}

// ---- stepping and triggers

void PhysicsWorld2D::Record(b2Fixture* a, b2Fixture* b, int delta) {
    if (!a->IsSensor() && !b->IsSensor()) return;
    _deltas.push_back({static_cast<ColliderId>(a->GetUserData().pointer),
                       static_cast<ColliderId>(b->GetUserData().pointer), delta});
}

void PhysicsWorld2D::SetContinuousPhysics(bool on) {
    _world->SetContinuousPhysics(on);
}

// Is anything small that meets this collider inside one of its holes?
bool PhysicsWorld2D::HoleIsOccupied(const Collider& c) const {
    const b2Body* body = GetBody(c.body)->body;
    struct Finder : b2QueryCallback {
        const PhysicsWorld2D* w;
        const b2Body* self;
        int layer;
        b2CircleShape hole;
        b2Transform identity;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() == self) return true;
            const Collider* other = w->GetCollider(static_cast<ColliderId>(f->GetUserData().pointer));
            if (!other || !other->enabled || !w->_matrix.Collides(layer, other->def.layer)) return true;
            // Only what is small enough to be seen through a hole: a checker that covers the
            // whole stick does not care about its holes.
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            b2Vec2 size = box.upperBound - box.lowerBound;
            float limit = 4 * hole.m_radius;
            if (size.x > limit || size.y > limit) return true;
            found = b2TestOverlap(&hole, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
            return !found;
        }
    } finder;
    finder.w = this;
    finder.self = body;
    finder.layer = c.def.layer;
    finder.identity.SetIdentity();
    for (const auto& [local, r] : c.holes) {
        finder.hole.m_p = b2Mul(body->GetTransform(), B(local));
        // A little inside the hole's edge, so that the rim around a hole does not count.
        finder.hole.m_radius = r * 0.9f;
        b2AABB box;
        box.lowerBound = finder.hole.m_p - b2Vec2(r, r);
        box.upperBound = finder.hole.m_p + b2Vec2(r, r);
        _world->QueryAABB(&finder, box);
        if (finder.found) return true;
    }
    return false;
}

// Is a solid circle's centre inside one of this collider's holes? That is a screw pinning the
// stick. Asked for every moving stick at every step, so rather than a broad-phase search per
// hole, the circles that can count are gathered once per step (from the solid ones alone; those
// of disabled bodies are out of the broad phase and never counted) and each hole is checked
// against those alone.
bool PhysicsWorld2D::HoleHasScrew(const Collider& c) {
    if (!_circlePointsReady) {
        _circlePoints.clear();
        for (ColliderId id : _circles) {
            const Collider* other = GetCollider(id);
            if (!other || !other->enabled || other->fixtures.empty()) continue;
            const b2Fixture* f = other->fixtures.front();
            const b2Body* body = f->GetBody();
            if (f->IsSensor() || !body->IsEnabled()) continue;
            b2Vec2 at = b2Mul(body->GetTransform(), static_cast<const b2CircleShape*>(f->GetShape())->m_p);
            _circlePoints.push_back({at.x, at.y, body, other->def.layer});
        }
        _circlePointsReady = true;
    }
    const b2Body* self = GetBody(c.body)->body;
    const b2Transform& at = self->GetTransform();
    const uint32_t collides = _matrix.MaskOf(c.def.layer);  // the matrix row, looked up once
    // Most circles are nowhere near a moving stick: those outside the circle about its holes are
    // passed over without a look at each hole. Its slack grows with the body's distance from the
    // origin, which the rounding of placements grows with. Which circle is found first does not
    // matter: the answer is whether any is in a hole.
    const b2Vec2 middle = b2Mul(at, B(c.holesCentre));
    const float reach = c.holesReach + 1e-4f * (std::fabs(at.p.x) + std::fabs(at.p.y));
    const float reachSquared = reach * reach;
    for (const CirclePoint& p : _circlePoints) {
        if (p.body == self || !((collides >> (static_cast<uint32_t>(p.layer) & 31u)) & 1u)) continue;
        const b2Vec2 point(p.x, p.y);
        if (b2DistanceSquared(point, middle) > reachSquared) continue;  // a NaN is looked at
        for (const auto& [local, r] : c.holes) {
            if (b2DistanceSquared(point, b2Mul(at, B(local))) < r * r) return true;
        }
    }
    return false;
}

void PhysicsWorld2D::UpdateSimplified() {
    _circlePointsReady = false;  // bodies have moved since the last step
    // Restoring holes at rest is never urgent and costs a broad-phase pass for every new piece,
    // so at most one such body per step.
    bool restoredOne = false;
    for (ColliderId id : _simplifiable) {
        Collider* c = GetCollider(id);
        if (!c || c->fixtures.empty()) continue;
        b2Body* body = GetBody(c->body)->body;
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        // While it moves, the holes matter only with a screw in one: without, the outline alone.
        // A screw arriving in a hole, or coming to rest with anything in a hole (a plate hole
        // seen through it): the holes again.
        bool awake = body->IsAwake();
        bool want = c->simplified;
        if (awake && !c->simplified) {
            // Slow bodies seldom leave their broad-phase boxes, and a stick nudged in a heap would
            // otherwise swap its pieces back and forth.
            Vector2 v = V(body->GetLinearVelocity());
            want = v.sqrMagnitude() > kSimplifySpeed * kSimplifySpeed && !HoleHasScrew(*c);
        } else if (awake && c->simplified) {
            want = !HoleHasScrew(*c);
        } else if (!awake && c->simplified && c->wasAwake) {
            if (restoredOne) continue;  // wasAwake stays set: tried again next step
            want = !HoleIsOccupied(*c);
            restoredOne = !want;
        }
        c->wasAwake = awake;
        if (want == c->simplified) continue;
        b2MassData mass;
        body->GetMassData(&mass);
        DropFixtures(*c);
        std::swap(c->pieces, c->otherPieces);
        c->simplified = want;
        BuildFixtures(*c, false);
        body->SetMassData(&mass);
        body->SetAwake(true);
    }
}

void PhysicsWorld2D::Step(float dt) {
    if (!_simplifiable.empty()) UpdateSimplified();
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    ++_refilterRound;  // the step emptied the move buffer
    FlushTriggers();
}

void PhysicsWorld2D::FlushTriggers() {
    _events.clear();
    for (const Delta& d : _deltas) {
        uint64_t key = Key(d.a, d.b);
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        if (it == _pairs.end() || it->key != key) it = _pairs.insert(it, Pair{key, 0, false});
        it->touching += d.delta;
    }
    _deltas.clear();
    size_t kept = 0;
    for (size_t i = 0; i < _pairs.size(); ++i) {
        Pair p = _pairs[i];
        ColliderId a = static_cast<ColliderId>(p.key >> 32), b = static_cast<ColliderId>(p.key & 0xFFFFFFFFu);
        Collider* ca = GetCollider(a);
        Collider* cb = GetCollider(b);
        bool alive = ca && cb && ca->enabled && cb->enabled;
        if (alive) {
            ColliderId trig = ca->def.isTrigger ? a : b, other = trig == a ? b : a;
            if (p.touching > 0) {
                _events.push_back({p.reported ? TriggerPhase::Stay : TriggerPhase::Enter, trig, other});
                p.reported = true;
            } else if (p.reported) {
                _events.push_back({TriggerPhase::Exit, trig, other});
                p.reported = false;
            }
        }
        if (alive && (p.touching > 0 || p.reported)) _pairs[kept++] = p;
    }
    _pairs.resize(kept);
}

Vector2 PhysicsWorld2D::gravity() const {
    return V(_world->GetGravity());
}
void PhysicsWorld2D::SetGravity(Vector2 g) {
    _world->SetGravity(B(g));
}

// ---- queries

namespace {

// The filter shared by casts and overlaps. A dead id fails at enabled. The layer is masked to
// 0..31 to keep the shift defined; with mask 5, layers 0 and 2 pass.
struct Accept {
    const PhysicsWorld2D& world;
    uint32_t mask;
    bool triggers;
    bool operator()(ColliderId c) const {
        return world.enabled(c) && ((mask >> (world.layer(c) & 31)) & 1u) &&
               (triggers || !world.isTrigger(c));
    }
};

// Keeps the nearest hit per collider, sorted, in a caller's fixed array.
struct HitList {
    std::span<RayHit> out;
    int count = 0;
    // A collider of many pieces can be hit many times, so an older, farther entry is removed
    // before inserting. Ties go to the lower id, so that tree order does not matter. A full array
    // drops its farthest: distances 1, 4, 6 plus a new 2 become 1, 2, 4.
    void Add(const RayHit& h) {
        for (int i = 0; i < count; ++i) {
            if (out[static_cast<size_t>(i)].collider == h.collider) {
                if (out[static_cast<size_t>(i)].distance <= h.distance) return;
                std::copy(out.begin() + i + 1, out.begin() + count, out.begin() + i);
                --count;
                break;
            }
        }
        auto before = [](const RayHit& a, const RayHit& b) {
            return a.distance < b.distance || (a.distance == b.distance && a.collider < b.collider);
        };
        int at = count;
        while (at > 0 && before(h, out[static_cast<size_t>(at - 1)])) --at;
        if (at >= static_cast<int>(out.size())) return;
        int last = std::min(count, static_cast<int>(out.size()) - 1);
        for (int i = last; i > at; --i) out[static_cast<size_t>(i)] = out[static_cast<size_t>(i - 1)];
        out[static_cast<size_t>(at)] = h;
        count = std::min(count + 1, static_cast<int>(out.size()));
    }
};

}  // namespace

int PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                            std::span<RayHit> results) const {
    if (results.empty()) return 0;
    HitList hits{results};
    Accept accept{*this, layerMask, queriesHitTriggers};

    ColliderId inside[64];
    // Box2D reports no hit for a shape the ray starts in, so those colliders come from a point
    // query, at distance 0 with a zero normal. At 0 they also win over hits on their other pieces.
    // At most 64 are taken, those with the lowest ids.
    int n = OverlapPointAll(origin, layerMask, inside);
    for (int i = 0; i < n; ++i) {
        hits.Add({inside[i], bodyOf(inside[i]), origin, {}, 0, 0});
    }
    float len = direction.magnitude();
    // A direction of almost no length, or a distance that is not positive, NaN included, still
    // answers with what covers the origin.
    if (len <= kEpsilon || !(distance > 0)) return hits.count;

    Vector2 dir = direction / len;
    float reach = std::min(distance, kLongestRay);
    struct Caster : b2RayCastCallback {
        const PhysicsWorld2D* world;
        Accept* accept;
        HitList* hits;
        float reach;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& normal, float fraction) override {
            ColliderId c = static_cast<ColliderId>(f->GetUserData().pointer);
            // fraction runs over the clipped reach: 0.2 of a 50 unit ray is a distance of 10.
            if ((*accept)(c)) hits->Add({c, world->bodyOf(c), V(p), V(normal), fraction * reach, fraction});
            return 1.0f;  // go on: every collider along the ray is wanted
        }
    } caster;
    caster.world = this, caster.accept = &accept, caster.hits = &hits, caster.reach = reach;
    _world->RayCast(&caster, B(origin), B(origin + dir * reach));
    return hits.count;
}

ColliderId PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    // With room for one, OverlapPointAll keeps the lowest id.
    ColliderId one[1];
    return OverlapPointAll(point, layerMask, one) > 0 ? one[0] : 0;
}

int PhysicsWorld2D::OverlapPointAll(Vector2 point, uint32_t layerMask, std::span<ColliderId> results) const {
    struct Finder : b2QueryCallback {
        Accept* accept;
        std::span<ColliderId> out;
        int count = 0;
        b2Vec2 p;
        bool ReportFixture(b2Fixture* f) override {
            ColliderId c = static_cast<ColliderId>(f->GetUserData().pointer);
            if (!(*accept)(c) || !f->TestPoint(p)) return true;
            // Sorted by id, one entry per collider, so the answer does not depend on tree order.
            auto end = out.begin() + count;
            auto it = std::lower_bound(out.begin(), end, c);
            if (it != end && *it == c) return true;
            // When full, a larger id is ignored and a smaller one pushes out the largest: 5 into a
            // full {3, 8} leaves {3, 5}. An empty span takes the first exit and counts 0.
            if (count == static_cast<int>(out.size())) {
                if (it == end) return true;
                --count, --end;
            }
            std::copy_backward(it, end, end + 1);
            *it = c;
            ++count;
            return true;
        }
    } finder;
    Accept accept{*this, layerMask, queriesHitTriggers};
    finder.accept = &accept, finder.out = results, finder.p = B(point);
    b2AABB box;
    box.lowerBound = B(point - Vector2{1e-4f, 1e-4f});
    box.upperBound = B(point + Vector2{1e-4f, 1e-4f});
    _world->QueryAABB(&finder, box);
    return finder.count;
}

int PhysicsWorld2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                                     std::span<ColliderId> results) const {
    struct Finder : b2QueryCallback {
        Accept* accept;
        std::span<ColliderId> out;
        int count = 0;
        b2CircleShape circle;
        b2Transform identity;
        bool ReportFixture(b2Fixture* f) override {
            ColliderId c = static_cast<ColliderId>(f->GetUserData().pointer);
            if (!(*accept)(c)) return true;
            for (int i = 0; i < count; ++i) {
                if (out[static_cast<size_t>(i)] == c) return true;
            }
            if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                return true;
            // Once full, later finds are dropped, so the tree's order decides which stay; the sort
            // at the end orders only those.
            if (count < static_cast<int>(out.size())) out[static_cast<size_t>(count++)] = c;
            return true;
        }
    } finder;
    Accept accept{*this, layerMask, queriesHitTriggers};
    finder.accept = &accept, finder.out = results;
    finder.circle.m_p = B(centre);
    finder.circle.m_radius = radius;
    finder.identity.SetIdentity();
    b2AABB box;
    box.lowerBound = B(centre - Vector2{radius, radius});
    box.upperBound = B(centre + Vector2{radius, radius});
    _world->QueryAABB(&finder, box);
    std::sort(results.begin(), results.begin() + finder.count);
    return finder.count;
}

bool PhysicsWorld2D::ColliderContains(ColliderId collider, Vector2 point) const {
    Collider* c = GetCollider(collider);
    if (!c) return false;
    // Tests the fixtures in use now, whatever the layer, trigger or enabled state. A simplified
    // stick has no holes, so a point in one counts as inside.
    for (b2Fixture* f : c->fixtures) {
        if (f->TestPoint(B(point))) return true;
    }
    return false;
}

std::string PhysicsWorld2D::Describe(size_t maxBodies) const {
    size_t awake = 0, contacts = 0, touching = 0;
    for (const b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
        if (b->IsAwake() && b->GetType() != b2_staticBody) ++awake;
    for (const b2Contact* c = _world->GetContactList(); c; c = c->GetNext()) {
        ++contacts;
        if (c->IsTouching()) ++touching;
    }
    std::string text = "bodies " + std::to_string(_liveBodies) + " (awake " + std::to_string(awake) +
                       ")  colliders " + std::to_string(_liveColliders) + "\ncontacts " +
                       std::to_string(contacts) + " (touching " + std::to_string(touching) + ")";
    size_t listed = 0;
    char line[160];
    for (const b2Body* b = _world->GetBodyList(); b && listed < maxBodies; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        std::snprintf(line, sizeof line, "\n  body at (%.2f, %.2f) %.0f deg  speed %.2f%s", p.x, p.y,
                      b->GetAngle() * 57.2957795f, v.Length(), b->IsAwake() ? "" : "  asleep");
        text += line;
        ++listed;
    }
    return text;
}

// Folds each live body's slot index, pose and velocities into one number, byte by byte, so order
// matters and a destroyed body drops out of the result. Values count as bits, so -0 and 0 differ.
// Sleep state, colliders and user data are not part of it.
uint64_t PhysicsWorld2D::StateHash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (size_t i = 0; i < _bodies.size(); ++i) {
        const Body* rec = _bodies[i].get();
        if (!rec) continue;
        const b2Body* b = rec->body;
        float v[6] = {b->GetPosition().x,       b->GetPosition().y,       b->GetAngle(),
                      b->GetLinearVelocity().x, b->GetLinearVelocity().y, b->GetAngularVelocity()};
        mix(&i, sizeof i);
        mix(v, sizeof v);
    }
    return h;
}

}  // namespace engine::physics
