#pragma once
// The 2D physics world: Box2D bodies and colliders behind plain handles, the 32-layer contact
// filter, trigger bookkeeping and queries. It knows nothing of scene objects; the components in
// this folder map objects onto it.
//
// Trigger rules:
//   - A trigger pair is two colliders, at least one a trigger, with some convex piece of one
//     touching some piece of the other. Pieces are counted, so a polygon collider that overlaps
//     with five pieces is still one pair.
//   - During Box2D's step the contact listener only records begin and end; after the step each
//     pair gives Enter (touching now, not after the last step), Stay (touching now and before; every
//     step, asleep or not) or Exit (touching before, not now), in the order of the pair's ids.
//   - A pair with a destroyed or switched-off collider ends silently.
//
// Angles are degrees and angular velocities degrees per second, as the game's thresholds assume.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/geometry/ConvexDecomposition.h"
#include "engine/physics/Layers.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;

namespace engine::physics {

// One physics step of the game; velocity and position iterations are Box2D's usual 8 and 3.
inline constexpr float kFixedStep = 0.02f;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

// 0 is no body / no collider. Ids are never reused within a world, so a stale id stays dead.
using BodyId = uint32_t;
using ColliderId = uint32_t;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 linearVelocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float mass = 0;  // above 0: replaces the mass the colliders' density gives
    bool allowSleep = true;
    bool fixedRotation = false;
    bool bullet = false;
    void* userData = nullptr;
};

struct ColliderDef {
    int layer = 0;
    bool isTrigger = false;
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
    void* userData = nullptr;
    // Polygon colliders with holes: while nothing is inside any hole and the body moves, use the
    // outline alone, which needs far fewer pieces. Box2D checks every new broad-phase pair
    // against all contacts of a body, so falling many-piece sticks over a board of other sticks
    // cost milliseconds per step; with the outline alone they do not. The holes come back when a
    // screw-like circle arrives in one, or when the body comes to rest with anything in a hole.
    // Mass and inertia stay those of the stick with its holes.
    bool simplifyWhenFree = false;
};

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

// `trigger` is a trigger collider; `other` may be one too (then the pair is listed once, lower id first).
struct TriggerEvent {
    TriggerPhase phase;
    ColliderId trigger;
    ColliderId other;
};

struct RayHit {
    ColliderId collider = 0;
    BodyId body = 0;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
};

class PhysicsWorld2D {
  public:
    explicit PhysicsWorld2D(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // ---- bodies
    BodyId CreateBody(const BodyDef& def);
    void DestroyBody(BodyId id);  // with its colliders
    bool IsAlive(BodyId body) const;

    BodyType type(BodyId body) const;
    void SetType(BodyId body, BodyType type);
    Vector2 position(BodyId body) const;
    float rotation(BodyId body) const;
    // Moves the body at once. Box2D does not wake what rests on a moved body, so this does.
    void SetTransform(BodyId body, Vector2 position, float rotationDegrees);
    Vector2 linearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, Vector2 v);
    float angularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float dps);
    float gravityScale(BodyId body) const;
    void SetGravityScale(BodyId body, float scale);
    float linearDamping(BodyId body) const;
    void SetLinearDamping(BodyId body, float damping);
    float angularDamping(BodyId body) const;
    void SetAngularDamping(BodyId body, float damping);
    float mass(BodyId body) const;
    void SetMass(BodyId body, float mass);  // 0 goes back to the colliders' density
    bool IsAwake(BodyId body) const;
    // A dynamic body that is awake gives its position and rotation (degrees); any other, false.
    // One look-up for the write-back after every step.
    bool AwakeDynamicPlacement(BodyId body, Vector2& position, float& rotationDegrees) const;
    void WakeUp(BodyId body);
    void Sleep(BodyId body);
    bool IsSleepingAllowed(BodyId body) const;
    void SetSleepingAllowed(BodyId body, bool allowed);
    void SetEnabled(BodyId body, bool enabled);
    void AddForce(BodyId body, Vector2 force);
    void AddImpulse(BodyId body, Vector2 impulse);
    void* userData(BodyId body) const;
    void SetUserData(BodyId body, void* data);

    // ---- colliders, in the body's local frame
    ColliderId AddCircle(BodyId body, Vector2 centre, float radius, const ColliderDef& def);
    ColliderId AddBox(BodyId body, Vector2 centre, Vector2 size, float angleDegrees, const ColliderDef& def);
    // Path 0 is the outline, further paths are holes cut into it. Throws GeometryError.
    ColliderId AddPolygon(BodyId body, std::span<const geometry::Path> paths, const ColliderDef& def,
                          const geometry::DecompositionOptions& options = {});
    // Convex pieces as they are; each is checked first and a bad one throws GeometryError
    // instead of aborting inside Box2D.
    ColliderId AddConvexPieces(BodyId body, std::span<const geometry::Path> pieces, const ColliderDef& def);
    void DestroyCollider(ColliderId id);
    bool IsColliderAlive(ColliderId collider) const;

    BodyId bodyOf(ColliderId collider) const;
    int layer(ColliderId collider) const;
    // Refilters the collider's contacts and wakes its body and what it touches.
    void SetLayer(ColliderId collider, int layer);
    bool isTrigger(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    bool enabled(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    int pieceCount(ColliderId collider) const;
    // True while a collider with simplifyWhenFree uses its outline alone.
    bool isSimplified(ColliderId collider) const;
    void* colliderUserData(ColliderId collider) const;
    void SetColliderUserData(ColliderId collider, void* data);
    size_t colliderCount() const { return _liveColliders; }
    size_t bodyCount() const { return _liveBodies; }

    // ---- layers
    const CollisionMatrix& collisionMatrix() const { return _matrix; }
    // Refilters every contact and wakes every body.
    void SetCollisionMatrix(const CollisionMatrix& matrix);
    void SetLayerCollision(int a, int b, bool collide);
    // Two bodies whose colliders never touch, whatever their layers say; refilters their contacts
    // and wakes both. Ids are never reused, so a pair left behind by a destroyed body is harmless.
    void IgnoreCollision(BodyId a, BodyId b, bool ignore);
    bool IsCollisionIgnored(BodyId a, BodyId b) const;
    bool queriesHitTriggers = true;

    // ---- stepping
    void Step(float dt = kFixedStep);
    // Trigger events of the last step; valid until the next one.
    std::span<const TriggerEvent> triggerEvents() const { return _events; }
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    // Off by default (discrete collision detection): sticks never move far enough
    // in one step to pass a screw, and Box2D's time-of-impact pass walks every contact each step.
    void SetContinuousPhysics(bool on);

    // ---- queries (none allocates)
    // Hits up to results.size() colliders, nearest first, one hit per collider. Colliders that
    // contain the origin come first at distance 0; with a zero direction only those are reported.
    // distance may be infinite.
    int Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                std::span<RayHit> results) const;
    ColliderId OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    int OverlapPointAll(Vector2 point, uint32_t layerMask, std::span<ColliderId> results) const;
    int OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                         std::span<ColliderId> results) const;
    bool ColliderContains(ColliderId collider, Vector2 point) const;

    // A hash of every body's placement and velocity, for determinism checks.
    uint64_t StateHash() const;

    b2World& native() { return *_world; }
    // For the debug panel: counts of bodies, awake bodies, colliders and contacts (touching ones
    // apart), then up to maxBodies dynamic bodies with their place and speed. Allocates; not for
    // the frame loop.
    std::string Describe(size_t maxBodies) const;

  private:
    struct Body;
    struct Collider;
    class Filter;
    class Listener;
    struct Pair {
        uint64_t key;
        int touching;
        bool reported;
    };
    struct Delta {
        ColliderId a, b;
        int delta;
    };

    Body* GetBody(BodyId id) const;
    Collider* GetCollider(ColliderId id) const;
    ColliderId AddCollider(BodyId body, std::unique_ptr<Collider> collider);
    void BuildFixtures(Collider& c, bool wake = true);
    // A set mass above 0 on a dynamic body, its centre and the spread of its inertia taken from the
    // mass its colliders' density gives it now.
    void ScaleMass(Body& rec);
    void UpdateSimplified();
    bool HoleIsOccupied(const Collider& c) const;
    bool HoleHasScrew(const Collider& c);
    void DropFixtures(Collider& c);
    void Refilter(Collider& c);
    void Refilter(b2Body* body);
    void WakeAround(b2Body* body);
    // Wakes what sleeps in any of `boxes`, or with everyPiece in any of body's pieces as they are.
    void WakeAround(b2Body* body, std::span<const b2AABB> boxes, bool everyPiece);
    void Record(b2Fixture* a, b2Fixture* b, int delta);
    void FlushTriggers();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Filter> _filter;
    std::unique_ptr<Listener> _listener;
    CollisionMatrix _matrix;
    std::vector<std::unique_ptr<Body>> _bodies;         // index id - 1
    std::vector<std::unique_ptr<Collider>> _colliders;  // index id - 1
    size_t _liveBodies = 0, _liveColliders = 0;
    std::vector<Delta> _deltas;
    std::vector<Pair> _pairs;  // sorted by key
    std::vector<TriggerEvent> _events;
    std::vector<ColliderId> _simplifiable;
    // Solid circle colliders (a trigger is never a screw; SetTrigger moves one in or out), and where
    // they sit in the step being prepared: the screws a moving stick's holes are checked against.
    struct CirclePoint {
        float x, y;
        const b2Body* body;
        int layer;
    };
    std::vector<ColliderId> _circles;
    std::vector<CirclePoint> _circlePoints;
    bool _circlePointsReady = false;
    std::vector<uint64_t> _ignoredBodyPairs;  // sorted
    uint32_t _refilterRound = 1;              // moves on at each step (see Refilter)
};

}  // namespace engine::physics
