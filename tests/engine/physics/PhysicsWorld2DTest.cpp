#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "tests/engine/physics/BoardFixture.h"

using namespace engine;
using namespace engine::physics;
using namespace board_fixture;

namespace {

struct Counts {
    int enter = 0, stay = 0, exit = 0;
};

// Trigger events of one step seen by `trigger`, per other collider.
std::map<ColliderId, Counts> EventsOf(const PhysicsWorld2D& w, ColliderId trigger) {
    std::map<ColliderId, Counts> out;
    for (const TriggerEvent& e : w.triggerEvents()) {
        // The collider asked about can stand on either side of an event, so both are tried and the
        // result is keyed by the other one. A collider without an event in this step gets no
        // entry, which lets tests check for silence with an empty map.
        if (e.trigger != trigger && e.other != trigger) continue;
        Counts& c = out[e.trigger == trigger ? e.other : e.trigger];
        (e.phase == TriggerPhase::Enter ? c.enter : e.phase == TriggerPhase::Stay ? c.stay : c.exit)++;
    }
    return out;
}

void Simulate(PhysicsWorld2D& w, float seconds) {
    // Rounding keeps a quotient that comes out just below a whole number, such as 2.9999, from
    // losing a step.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFixedStep)); i < n; ++i) w.Step();
}

const std::vector<Vector2> kPlankHoles{{-0.78f, 0}, {0.78f, 0}};  // NormalRectangle's end slots

// The stick is created before the screws, so its collider has id 1 and the left screw's has id 2.
// Tests below use these numbers directly, so the order of creation must not change.
struct PinnedPlank {
    PhysicsWorld2D world;
    BodyId stick, left, right;
    PinnedPlank() {
        world.SetCollisionMatrix(BoardMatrix());
        stick = AddStick(world, 3, {0, 0}, 0, kFirstStickLayer, kPlankHoles);
        left = AddScrew(world, {-0.78f, 0});
        right = AddScrew(world, {0.78f, 0});
    }
};

}  // namespace

TEST(Pinning, TwoScrewsHoldAStickStill) {
    PinnedPlank b;
    Simulate(b.world, 1.0f);
    Vector2 p0 = b.world.position(b.stick);
    float a0 = b.world.rotation(b.stick);
    EXPECT_LT(p0.y, -0.03f) << "it should drop onto its screws by the gap";
    EXPECT_GT(p0.y, -0.06f);
    float worstMove = 0, worstTurn = 0;
    // Tracks the worst deviation over all steps, because a stick that jitters can still end where
    // it began.
    for (int i = 0; i < 500; ++i) {
        b.world.Step();
        worstMove = std::max(worstMove, (b.world.position(b.stick) - p0).magnitude());
        worstTurn = std::max(worstTurn, std::fabs(b.world.rotation(b.stick) - a0));
    }
    EXPECT_LT(worstMove, 0.001f);
    EXPECT_LT(worstTurn, 0.1f);
}

TEST(Pinning, OneScrewLeftTheStickSwingsAndHangs) {
    PinnedPlank b;
    Simulate(b.world, 1.0f);
    b.world.DestroyBody(b.right);
    float fastest = 0;
    for (int i = 0; i < 750; ++i) {
        b.world.Step();
        fastest = std::max(fastest, std::fabs(b.world.angularVelocity(b.stick)));
    }
    EXPECT_GT(fastest, 90.0f) << "degrees per second";
    EXPECT_LT(std::fabs(b.world.angularVelocity(b.stick)), 1.0f);
    Vector2 c = b.world.position(b.stick);
    EXPECT_NEAR(c.x, -0.78f, 0.06f) << "hangs straight below the screw";
    // The hole is 0.78 from the stick's centre, so when it hangs the centre is about that far
    // below the screw.
    EXPECT_LT(c.y, -0.6f);
}

TEST(Falling, AnUnpinnedStickEntersTheCheckerOnce) {
    PinnedPlank b;
    ColliderId checker = AddChecker(b.world, {0, -5}, {8, 1});
    Simulate(b.world, 0.5f);
    b.world.DestroyBody(b.left);
    b.world.DestroyBody(b.right);
    int enters = 0, exits = 0, stays = 0;
    for (int i = 0; i < 200; ++i) {
        b.world.Step();
        for (auto& [other, c] : EventsOf(b.world, checker)) {
            EXPECT_EQ(b.world.bodyOf(other), b.stick);
            enters += c.enter, exits += c.exit, stays += c.stay;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1) << "it falls on through";
    EXPECT_GT(stays, 0);
}

TEST(Falling, SeededDropsAreEachReportedOnce) {
    Rng rng(7);
    static const int kShapes[] = {3, 5, 8, 11, 12, 14, 7, 6};
    // A new world for every drop keeps them independent, while the single seeded generator makes
    // the drops repeatable.
    for (int drop = 0; drop < 100; ++drop) {
        PhysicsWorld2D w;
        w.SetCollisionMatrix(BoardMatrix());
        ColliderId checker = AddChecker(w, {0, -4}, {10, 3});
        // A floor inside the checker: sticks land, bounce and settle inside it.
        BodyDef floorDef;
        floorDef.type = BodyType::Static;
        floorDef.position = {0, -4.3f};
        ColliderDef floor;
        // The floor shares the sticks' layer, since with these rules a stick collides with its own
        // layer.
        floor.layer = kFirstStickLayer;
        floor.restitution = 0.2f;
        w.AddBox(w.CreateBody(floorDef), {}, {10, 0.2f}, 0, floor);
        int shape = kShapes[drop % 8];
        BodyId stick = AddStick(w, shape, {rng.Range(-1, 1), rng.Range(-1.5f, 3)}, rng.Range(-180, 180),
                                kFirstStickLayer, {geometry::StickShapes::Get(shape).holeSlots.front()});
        w.SetAngularVelocity(stick, rng.Range(-200, 200));
        int enters = 0;
        for (int i = 0; i < 200; ++i) {
            w.Step();
            for (auto& [other, c] : EventsOf(w, checker)) enters += c.enter;
        }
        EXPECT_EQ(enters, 1) << "drop " << drop;
    }
}

TEST(Triggers, HoleUnderMaterialStaysEveryStepHoleUnderStickHoleHearsNothing) {
    PinnedPlank b;
    // The first trigger lies under solid material in the middle of the stick; the second lies
    // under the right hole, where it must ignore the screw as well as the stick.
    ColliderId covered = AddHoleTrigger(b.world, {0, 0});
    ColliderId underHole = AddHoleTrigger(b.world, {0.78f, 0});
    b.world.Step();

    auto first = EventsOf(b.world, covered);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.begin()->second.enter, 1);
    Simulate(b.world, 1.0f);  // the stick settles and sleeps; stay must go on
    EXPECT_FALSE(b.world.IsAwake(b.stick));
    for (int i = 0; i < 100; ++i) {
        b.world.Step();
        auto seen = EventsOf(b.world, covered);
        ASSERT_EQ(seen.size(), 1u) << "step " << i;
        // Exactly one stay per step, though the sleeping stick no longer moves and its shape is
        // built from several pieces.
        EXPECT_EQ(seen.begin()->second.stay, 1);
        EXPECT_TRUE(EventsOf(b.world, underHole).empty());
    }
}

TEST(Triggers, ATriggerMadeOverASleepingStickStillSeesIt) {
    PinnedPlank b;
    Simulate(b.world, 2.0f);
    ASSERT_FALSE(b.world.IsAwake(b.stick));
    // The stick is already at rest when the trigger is made, so no movement brings about the
    // overlap.
    ColliderId late = AddHoleTrigger(b.world, {0.3f, 0});
    b.world.Step();
    EXPECT_EQ(EventsOf(b.world, late).size(), 1u);
}

TEST(Layers, DifferentLayersPassSameLayerCollidesAndChangingLayerWakes) {
    PhysicsWorld2D w;
    w.SetCollisionMatrix(BoardMatrix());
    const int red = kFirstStickLayer, blue = kFirstStickLayer + 1;
    BodyDef ground;
    ground.type = BodyType::Static;
    ColliderDef redDef;
    redDef.layer = red;
    w.AddBox(w.CreateBody(ground), {}, {6, 0.2f}, 0, redDef);
    auto box = [&](float x, int layer) {
        BodyDef d;
        d.position = {x, 1};
        BodyId id = w.CreateBody(d);
        ColliderDef c;
        c.layer = layer;
        w.AddBox(id, {}, {0.4f, 0.4f}, 0, c);
        return id;
    };
    BodyId redBox = box(-1, red), blueBox = box(1, blue);
    Simulate(w, 2.0f);
    // The ground's top is at 0.1 and the box's half height is 0.2, so its centre rests at 0.3.
    EXPECT_NEAR(w.position(redBox).y, 0.3f, 0.02f) << "rests on the red ground";
    EXPECT_LT(w.position(blueBox).y, -5.0f) << "fell through";
    EXPECT_FALSE(w.IsAwake(redBox));

    w.SetLayer(1, blue);  // the ground's collider is the first one made
    // Checked before any step, so the layer change itself must wake the box; asleep, it would stay
    // in the air without its ground.
    EXPECT_TRUE(w.IsAwake(redBox));
    Simulate(w, 0.5f);
    EXPECT_LT(w.position(redBox).y, 0.0f) << "refiltered: the ground no longer holds it";
}

TEST(Layers, AnIgnoredBodyPairPassesThroughUntilTheRuleIsLifted) {
    PhysicsWorld2D w;
    w.SetCollisionMatrix(BoardMatrix());
    // A plank held at one end swings down past a screw parked under its other end.
    const BodyId stick = AddStick(w, 3, {0, 0}, 0, kFirstStickLayer, kPlankHoles);
    const BodyId pivot = AddScrew(w, {-0.78f, 0});
    const BodyId parked = AddScrew(w, {0.3f, -0.5f});
    w.IgnoreCollision(stick, parked, true);
    EXPECT_TRUE(w.IsCollisionIgnored(parked, stick));
    Simulate(w, 15.0f);
    EXPECT_NEAR(w.position(stick).x, -0.78f, 0.06f) << "hangs straight below its screw";
    EXPECT_LT(w.position(stick).y, -0.6f);

    // With the rule lifted the parked screw stops it: a plank dropped onto it stays above it.
    w.IgnoreCollision(parked, stick, false);
    EXPECT_FALSE(w.IsCollisionIgnored(stick, parked));
    w.DestroyBody(pivot);
    w.SetTransform(stick, {0.3f, 0.2f}, 0);
    w.SetAngularVelocity(stick, 0);
    w.SetLinearVelocity(stick, {0, 0});
    Simulate(w, 1.0f);
    EXPECT_GT(w.position(stick).y, -0.6f) << "caught on the screw";
}

// Rules changed several times between two steps take effect at the next step as they stand then,
// and a rule changed after a step is seen at the step after, for every way of changing them.
TEST(Layers, RulesChangedBetweenStepsHoldFromTheNextStep) {
    PhysicsWorld2D w;
    w.SetCollisionMatrix(BoardMatrix());
    const ColliderId hole = AddHoleTrigger(w, {0, 0});
    BodyDef d;
    d.gravityScale = 0;
    const BodyId box = w.CreateBody(d);
    ColliderDef cd;
    cd.layer = kFirstStickLayer;
    const ColliderId boxCollider = w.AddBox(box, {}, {0.4f, 0.4f}, 0, cd);
    const BodyId holeBody = w.bodyOf(hole);
    auto touching = [&] {
        return EventsOf(w, hole).count(boxCollider) && !EventsOf(w, hole)[boxCollider].exit;
    };
    struct Rule {
        const char* name;
        std::function<void(bool)> apart;  // true keeps the two apart, false lets them meet
    };
    const Rule rules[] = {
        {"ignored pair", [&](bool on) { w.IgnoreCollision(holeBody, box, on); }},
        {"layer", [&](bool on) { w.SetLayer(boxCollider, on ? kScrewLayer : kFirstStickLayer); }},
        {"switched off", [&](bool on) { w.SetColliderEnabled(boxCollider, !on); }},
        {"matrix", [&](bool on) { w.SetLayerCollision(kFirstStickLayer, kHoleTriggerLayer, !on); }},
    };
    // Two steps: contacts are made at the end of one step and start touching in the next.
    auto settle = [&] {
        w.Step();
        w.Step();
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        rule.apart(true);
        rule.apart(false);
        rule.apart(true);
        settle();
        EXPECT_FALSE(touching());
        rule.apart(false);
        settle();
        EXPECT_TRUE(touching());
        rule.apart(true);
        rule.apart(false);
        settle();
        EXPECT_TRUE(touching());
        rule.apart(true);
        settle();
        EXPECT_FALSE(touching());
        rule.apart(false);
        settle();
        EXPECT_TRUE(touching());
    }
}

TEST(Bodies, MovingAStaticBodyWakesWhatRestsOnIt) {
    PhysicsWorld2D w;
    BodyDef shelfDef;
    shelfDef.type = BodyType::Static;
    BodyId shelf = w.CreateBody(shelfDef);
    w.AddBox(shelf, {}, {1, 0.2f}, 0, {});
    BodyDef boxDef;
    // Starts just in contact: half the shelf's 0.2 plus half the box's 0.4 is 0.3.
    boxDef.position = {0, 0.3f};
    BodyId box = w.CreateBody(boxDef);
    w.AddBox(box, {}, {0.4f, 0.4f}, 0, {});
    Simulate(w, 2.0f);
    ASSERT_FALSE(w.IsAwake(box));
    w.SetTransform(shelf, {5, 0}, 0);
    EXPECT_TRUE(w.IsAwake(box));
    Simulate(w, 0.5f);
    EXPECT_LT(w.position(box).y, -0.5f);
}

// A sleeper wakes when the moved body's boxes, where it was or where it is now, meet its broad-phase
// box, which is a margin wider than its shape: so the boxes just short of the moved one wake and the
// one above stays asleep, among few sleepers or among many.
TEST(Bodies, AMovedBodyWakesTheSleepersWhoseBroadPhaseBoxesItMeets) {
    for (int extra : {0, 80}) {
        PhysicsWorld2D w({0, 0});
        auto box = [&](BodyType type, Vector2 at) {
            BodyDef d;
            d.type = type;
            d.position = at;
            BodyId id = w.CreateBody(d);
            w.AddBox(id, {}, {0.4f, 0.4f}, 0, {});
            if (type == BodyType::Dynamic) w.Sleep(id);
            return id;
        };
        const BodyId probe = box(BodyType::Kinematic, {10, 10});
        const BodyId beside = box(BodyType::Dynamic, {0, 0});  // 0.05 short of the probe once moved
        const BodyId above = box(BodyType::Dynamic, {0.45f, 0.75f});
        const BodyId left = box(BodyType::Dynamic, {10.45f, 10});  // 0.05 short of where it was
        std::vector<BodyId> others;
        for (int i = 0; i < extra; ++i)
            others.push_back(box(BodyType::Dynamic, {20.0f + static_cast<float>(i), 20}));
        ASSERT_FALSE(w.IsAwake(beside));
        w.SetTransform(probe, {0.45f, 0}, 0);
        SCOPED_TRACE(testing::Message() << extra << " more asleep");
        EXPECT_TRUE(w.IsAwake(beside));
        EXPECT_TRUE(w.IsAwake(left));
        EXPECT_FALSE(w.IsAwake(above));
        for (BodyId o : others) EXPECT_FALSE(w.IsAwake(o));
    }
}

TEST(Bodies, SettingsRoundTripInTheGamesUnits) {
    PhysicsWorld2D w({0, 0});
    BodyDef d;
    // Without damping the spin stays at 90 degrees per second, so one second turns the body by 90
    // degrees.
    d.angularDamping = 0;
    BodyId b = w.CreateBody(d);
    w.AddCircle(b, {}, 0.5f, {});
    w.SetAngularVelocity(b, 90);
    EXPECT_NEAR(w.angularVelocity(b), 90, 1e-3f);
    Simulate(w, 1.0f);
    EXPECT_NEAR(w.rotation(b), 90, 0.5f);
    w.SetMass(b, 2.5f);
    EXPECT_NEAR(w.mass(b), 2.5f, 1e-5f);
    w.SetType(b, BodyType::Kinematic);
    EXPECT_EQ(w.type(b), BodyType::Kinematic);
    w.DestroyBody(b);
    EXPECT_FALSE(w.IsAlive(b));
    EXPECT_EQ(w.position(b), Vector2{});  // a dead id answers with defaults, never crashes
}

// Dropping a collider leaves its body's mass, centre and velocity bit for bit as destroying the
// piece and setting the mass again with Box2D's own calls would (Box2D moves the velocity with the
// centre at each mass reset, so a spinning body shows a reset that was left out or added).
TEST(Colliders, DroppingOneLeavesTheBodyAsBox2DsOwnCallsWould) {
    struct Case {
        Vector2 velocity;
        float spin;  // degrees per second
    };
    const Case cases[] = {{{1, -0.5f}, 90}, {{0.5f, -0.25f}, -30}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.velocity.x << ", " << k.velocity.y << " at " << k.spin);
        struct Built {
            PhysicsWorld2D world{{0, 0}};
            BodyId body;
            ColliderId hole;
            b2Body* native;
        };
        auto build = [&](Built& b) {
            BodyDef d;
            d.position = {0.3f, -0.7f};
            d.rotation = 20;
            d.mass = 2;
            b.body = b.world.CreateBody(d);
            b.world.AddBox(b.body, {0.1f, 0}, {2, 0.4f}, 0, {});
            ColliderDef trigger;
            trigger.isTrigger = true;
            b.hole = b.world.AddCircle(b.body, {0.78f, 0}, 0.18f, trigger);
            b.world.SetLinearVelocity(b.body, k.velocity);
            b.world.SetAngularVelocity(b.body, k.spin);
            b.native = b.world.native().GetBodyList();
        };
        Built ours, plain;
        build(ours);
        build(plain);
        ours.world.DestroyCollider(ours.hole);
        // The hole's piece is the newest, at the head of the list.
        b2Fixture* piece = plain.native->GetFixtureList();
        piece->SetDensity(0);
        plain.native->DestroyFixture(piece);
        plain.native->ResetMassData();
        plain.world.SetMass(plain.body, 2);
        auto bits = [](b2Vec2 v) {
            return std::pair{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)};
        };
        EXPECT_EQ(bits(ours.native->GetLinearVelocity()), bits(plain.native->GetLinearVelocity()));
        EXPECT_EQ(bits(ours.native->GetWorldCenter()), bits(plain.native->GetWorldCenter()));
        EXPECT_EQ(ours.native->GetMass(), plain.native->GetMass());
        EXPECT_EQ(ours.native->GetInertia(), plain.native->GetInertia());
    }
}

TEST(Colliders, PiecesBox2DWouldAbortOnAreRefused) {
    PhysicsWorld2D w;
    BodyId b = w.CreateBody({});
    // Box2D allows at most eight vertices in a convex polygon, so nine are one too many.
    std::vector<geometry::Path> nine{geometry::CirclePath({0, 0}, 1, 9)};
    EXPECT_THROW(w.AddConvexPieces(b, nine, {}), geometry::GeometryError);
    // The last two points are just 0.001 apart, too close to count as separate corners.
    std::vector<geometry::Path> close{{{0, 0}, {1, 0}, {1, 1}, {1.001f, 1}}};
    EXPECT_THROW(w.AddConvexPieces(b, close, {}), geometry::GeometryError);
    std::vector<geometry::Path> holeOutside{geometry::CirclePath({0, 0}, 1, 16),
                                            geometry::CirclePath({3, 0}, 0.2f, 8)};
    EXPECT_THROW(w.AddPolygon(b, holeOutside, {}), geometry::GeometryError);
    // None of the three failed calls may leave a collider behind on the body.
    EXPECT_EQ(w.colliderCount(), 0u);
}

TEST(Queries, RaysReportNearestFirstOncePerColliderAndZeroDirectionFindsContainers) {
    PinnedPlank b;
    b.world.Step();
    ColliderId stickCollider = 1, leftScrew = 2;
    ColliderId trigger = AddHoleTrigger(b.world, {0, 0});
    RayHit hits[10];

    // Inside the plank's material and the trigger: both, at distance 0.
    int n = b.world.Raycast({0, 0}, {0, 0}, INFINITY, kAllLayers, hits);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider, stickCollider);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[0].distance, 0);
    // In the stick's hole, on the screw: only the screw.
    n = b.world.Raycast({-0.78f, 0}, {0, 0}, INFINITY, kAllLayers, hits);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, leftScrew);
    // The layer mask filters.
    EXPECT_EQ(b.world.Raycast({0, 0}, {0, 0}, INFINITY, 1u << kHoleTriggerLayer, hits), 1);

    // From the left along the plank: the plank once (it has many pieces), then the screws in order.
    n = b.world.Raycast({-3, -0.04f}, {1, 0}, INFINITY, kAllLayers, hits);
    ASSERT_GE(n, 3);
    EXPECT_EQ(hits[0].collider, stickCollider);
    // The ray starts at x = -3 and the plank's left end is near -1, which leaves 2.
    EXPECT_NEAR(hits[0].distance, 3 - 1.0f, 0.02f);
    for (int i = 1; i < n; ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) EXPECT_NE(hits[i].collider, hits[j].collider);
    // A short result array keeps the nearest.
    n = b.world.Raycast({-3, 0}, {1, 0}, INFINITY, kAllLayers, std::span(hits, 1));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, stickCollider);
    EXPECT_EQ(b.world.OverlapPoint({5, 5}), 0u);
}

namespace {
// A static floor on the stick layer under the plank.
void AddFloor(PhysicsWorld2D& w) {
    BodyDef floorDef;
    floorDef.type = BodyType::Static;
    floorDef.position = {0, -2};
    ColliderDef floor;
    floor.layer = kFirstStickLayer;
    w.AddBox(w.CreateBody(floorDef), {}, {6, 0.2f}, 0, floor);
}
}  // namespace

TEST(Simplifying, AFreeStickFallsOnItsOutlineAndGetsItsHolesBackForAScrew) {
    PinnedPlank b;
    AddFloor(b.world);
    const ColliderId stickCollider = 1;
    Simulate(b.world, 0.5f);
    int holedPieces = b.world.pieceCount(stickCollider);
    float mass = b.world.mass(b.stick);
    EXPECT_FALSE(b.world.isSimplified(stickCollider)) << "screws sit in its holes";

    b.world.DestroyBody(b.left);
    b.world.DestroyBody(b.right);
    Simulate(b.world, 0.06f);
    EXPECT_FALSE(b.world.isSimplified(stickCollider)) << "still slow";
    Simulate(b.world, 0.1f);
    EXPECT_TRUE(b.world.isSimplified(stickCollider));
    EXPECT_LT(b.world.pieceCount(stickCollider), holedPieces / 2);
    EXPECT_NEAR(b.world.mass(b.stick), mass, 1e-6f) << "the mass stays that of the stick with holes";

    Simulate(b.world, 2.0f);
    ASSERT_FALSE(b.world.IsAwake(b.stick));
    EXPECT_TRUE(b.world.isSimplified(stickCollider)) << "nothing in its holes, nothing to see through them";

    // A screw lands in the resting stick's right hole: the holes come back before it can push.
    Vector2 p = b.world.position(b.stick);
    BodyId screw = AddScrew(b.world, p + Vector2{0.78f, 0});
    b.world.Step();
    EXPECT_FALSE(b.world.isSimplified(stickCollider));
    EXPECT_EQ(b.world.pieceCount(stickCollider), holedPieces);
    Simulate(b.world, 0.5f);
    EXPECT_LT((b.world.position(b.stick) - p).magnitude(), 0.01f);
    EXPECT_TRUE(b.world.IsAlive(screw));
}

TEST(Simplifying, ATriggerCircleInAHoleIsNoScrewUntilMadeSolid) {
    PinnedPlank b;
    AddFloor(b.world);
    const ColliderId stickCollider = 1;
    b.world.DestroyBody(b.left);
    b.world.DestroyBody(b.right);
    Simulate(b.world, 2.5f);
    ASSERT_FALSE(b.world.IsAwake(b.stick));
    ASSERT_TRUE(b.world.isSimplified(stickCollider));

    BodyDef at;
    at.type = BodyType::Kinematic;
    at.position = b.world.position(b.stick) + Vector2{0.78f, 0};
    ColliderDef trigger;
    trigger.layer = kScrewLayer;
    trigger.isTrigger = true;
    const ColliderId circle = b.world.AddCircle(b.world.CreateBody(at), {}, kScrewRadius, trigger);
    b.world.Step();
    EXPECT_TRUE(b.world.isSimplified(stickCollider));
    b.world.SetTrigger(circle, false);
    b.world.Step();
    EXPECT_FALSE(b.world.isSimplified(stickCollider)) << "made solid, it is a screw in the hole";
}

// A falling stick takes its holes back for a solid circle with its centre anywhere in one, out to
// the rim on the side away from the stick's middle, and not for one just past a rim or between holes.
TEST(Simplifying, AFallingStickTakesItsHolesBackForACircleAnywhereInAHole) {
    struct Case {
        Vector2 local;
        bool inHole;
    };
    const float r = kHoleRadius;
    const Case cases[] = {
        {{0.78f + 0.9f * r, 0}, true},
        {{-0.78f - 0.9f * r, 0}, true},
        {{0.78f, -0.9f * r}, true},
        {{0.78f + 1.15f * r, 0}, false},
        {{0, 0}, false},
    };
    for (const Case& k : cases) {
        PinnedPlank b;
        const ColliderId stickCollider = 1;
        b.world.DestroyBody(b.left);
        b.world.DestroyBody(b.right);
        Simulate(b.world, 0.16f);
        ASSERT_TRUE(b.world.isSimplified(stickCollider));
        AddScrew(b.world, ToWorld(k.local, b.world.position(b.stick), b.world.rotation(b.stick)));
        b.world.Step();
        EXPECT_EQ(!b.world.isSimplified(stickCollider), k.inHole) << k.local.x << ", " << k.local.y;
    }
}

TEST(Determinism, SeededBoardEndsInTheStoredState) {
    PhysicsWorld2D w;
    w.SetCollisionMatrix(BoardMatrix());
    GeneratedBoard board = GenerateBoard(w, 12, 42);
    ASSERT_EQ(board.sticks.size(), 12u);
    for (int step = 0; step < 600; ++step) {
        if (step % 50 == 10 && static_cast<size_t>(step / 50) < board.screws.size()) {
            w.DestroyBody(board.screws[static_cast<size_t>(step / 50) * 2]);
        }
        w.Step();
    }
    // Changes only with a deliberate change to the physics set-up; say why in the commit.
    EXPECT_EQ(w.StateHash(), 0x9c096d75aeff059aull) << std::hex << w.StateHash();
}

// A stick carrying its hole triggers, as on a board, swaps its pieces for its outline as it falls and
// back for a screw once it rests: the swaps leave its motion to the bit as dropping each piece with
// Box2D's own calls did. The triggers sit off the body's centre, so their part in the mass shows.
TEST(Determinism, AStickCarryingHoleTriggersSwapsToTheStoredState) {
    PhysicsWorld2D w;
    w.SetCollisionMatrix(BoardMatrix());
    AddFloor(w);
    const std::vector<Vector2> holes{{-0.78f, 0}, {0, 0}};
    const BodyId stick = AddStick(w, 3, {0.2f, 1}, 15, kFirstStickLayer, holes);
    const auto stickCollider = static_cast<ColliderId>(w.colliderCount());
    ColliderDef trigger;
    trigger.isTrigger = true;
    trigger.layer = kHoleTriggerLayer;
    for (Vector2 h : holes) w.AddCircle(stick, h, kHoleRadius, trigger);
    w.SetAngularVelocity(stick, 120);
    Simulate(w, 0.2f);
    EXPECT_TRUE(w.isSimplified(stickCollider)) << "falling";
    Simulate(w, 2.0f);
    ASSERT_FALSE(w.IsAwake(stick));
    AddScrew(w, ToWorld(holes[1], w.position(stick), w.rotation(stick)));
    w.Step();
    EXPECT_FALSE(w.isSimplified(stickCollider)) << "a screw in a hole";
    Simulate(w, 0.5f);
    // Changes only with a deliberate change to the physics set-up; say why in the commit.
    EXPECT_EQ(w.StateHash(), 0xd62c48b0e934e7dcull) << std::hex << w.StateHash();
}
