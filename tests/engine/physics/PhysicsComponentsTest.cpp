/*
 * Drives the 2D physics components through scene objects and checks what comes back as transforms,
 * trigger calls, query hits and error messages. Board hangs a stick by its two holes on two
 * kinematic screws above a trigger box, and Heard counts the trigger calls that reach the stick
 * and the box. The usual course is to change something on an object, step the physics so that the
 * world takes the change over, then read the result from the object or from the world. The
 * remaining tests build a smaller scene of their own, or compare a function's result directly with
 * its reference.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <memory>

#include "engine/geometry/StickShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlaneAngle.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace engine::physics;

namespace {

// All three callbacks overwrite last, so after an exit it still names the collider that left. The
// counts run from creation and are not reset, so a test that steps twice has to expect the sum.
struct Heard : Component, ITriggerListener {
    int enter = 0, stay = 0, exit = 0;
    Collider2D* last = nullptr;
    void OnTriggerEnter2D(Collider2D& o) override { ++enter, last = &o; }
    void OnTriggerStay2D(Collider2D& o) override { ++stay, last = &o; }
    void OnTriggerExit2D(Collider2D& o) override { ++exit, last = &o; }
};

constexpr int kStickLayer = 8, kScrewLayer = 6, kCheckerLayer = 20, kOtherStickLayer = 9;

struct Board {
    SceneManager scenes{"content"};
    Physics2D physics;
    Scene* scene = scenes.CreateScene("board");
    GameObject* stick = nullptr;
    GameObject* screws[2] = {};
    GameObject* checker = nullptr;

    Board() {
        CollisionMatrix m;
        // With all masks emptied first, just the pairs set below can meet. Screws therefore ignore
        // each other and the checker, and the two stick layers ignore each other.
        for (int a = 0; a < kLayerCount; ++a) m.SetMask(a, 0);
        for (int s : {kStickLayer, kOtherStickLayer}) {
            m.Set(s, s, true), m.Set(s, kScrewLayer, true), m.Set(s, kCheckerLayer, true);
        }
        physics.SetCollisionMatrix(m);

        // The box is 1 high and centred on y = -4, so it covers y from -4.5 to -3.5, well below
        // the hanging stick. As a trigger it reports the stick without stopping it.
        checker = scene->CreateGameObject("Checker");
        checker->SetLayer(kCheckerLayer);
        checker->transform()->SetPosition({0, -4, 0});
        auto* box = checker->AddComponent<BoxCollider2D>();
        box->size = {8, 1};
        box->SetTrigger(true);
        checker->AddComponent<Heard>();

        const Vector2 holes[] = {{-0.78f, 0}, {0.78f, 0}};
        for (int i = 0; i < 2; ++i) {
            screws[i] = scene->CreateGameObject("Screw");
            screws[i]->SetLayer(kScrewLayer);
            screws[i]->transform()->SetPosition({holes[i].x, holes[i].y, -1});
            auto* rb = screws[i]->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            screws[i]->AddComponent<CircleCollider2D>()->SetRadius(0.13f);
        }

        // Fields first, then the components switch on, as a scene file does it.
        stick = scene->CreateGameObject("Stick");
        // The collider is built from its paths when the object becomes active, so the outline and
        // both holes have to be in place before SetActive(true).
        stick->SetActive(false);
        stick->SetLayer(kStickLayer);
        auto* rb = stick->AddComponent<Rigidbody2D>();
        rb->angularDrag = 2;
        auto* poly = stick->AddComponent<PolygonCollider2D>();
        // The outline must be the first path; those after it are holes and have to lie inside it.
        poly->paths.push_back(geometry::StickShapes::Get(3).outline);
        for (Vector2 h : holes) poly->paths.push_back(geometry::HolePath(h, 0.18f));
        stick->AddComponent<Heard>();
        stick->SetActive(true);
    }
    // Steps the physics alone. The scene's end of frame is not run here, so a test that destroys
    // something must call EndOfFrame itself.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) physics.Step(kFixedStep);
    }
};

}  // namespace

TEST(PhysicsComponents, StickRestsOnItsScrewsThenFallsIntoTheCheckerOnce) {
    Board b;
    b.Run(50);
    Vector3 rest = b.stick->transform()->position();
    // A hole of radius 0.18 around a screw of radius 0.13 leaves 0.18 - 0.13 = 0.05 of play. The
    // stick starts at y = 0 and sinks by that much until the top of each hole lies on its screw.
    EXPECT_NEAR(rest.y, -0.05f, 0.02f) << "the transform follows the body onto the screws";
    EXPECT_NEAR(b.stick->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0, 0.01f);

    // Kinematic screws follow their transforms: fly them off and the stick drops.
    for (GameObject* s : b.screws) s->transform()->SetPosition({3, 3, -1});
    // Both screws now share one spot, which pushes neither away because their layer does not meet
    // itself. The steps must be enough for the stick to fall from -0.05 to below -4, past the
    // middle of the checker.
    b.Run(150);
    auto* heard = b.checker->GetComponent<Heard>();
    EXPECT_EQ(heard->enter, 1);
    EXPECT_EQ(heard->last, b.stick->GetComponent<Collider2D>());
    EXPECT_LT(b.stick->transform()->position().y, -4.0f);
    // The stick hears the same pair from its side.
    auto* stickHeard = b.stick->GetComponent<Heard>();
    EXPECT_EQ(stickHeard->enter, 1);
    EXPECT_EQ(stickHeard->last, b.checker->GetComponent<Collider2D>());
}

TEST(PhysicsComponents, ObjectLayerChangesAreRefilteredAndQueriesReturnComponents) {
    Board b;
    b.Run(50);
    // The matrix gives layer 9 the same partners as layer 8, so the stick stays on its screws and
    // the queries below still find it at y = -0.05.
    b.stick->SetLayer(kOtherStickLayer);
    b.Run(1);
    // Asks the world by collider id instead of asking the object, which would report the new layer
    // even if the physics had missed it.
    EXPECT_EQ(b.physics.world().layer(b.stick->GetComponent<Collider2D>()->id()), kOtherStickLayer);

    RaycastHit2D hits[10];
    // A zero direction turns the ray into a test of its start point. That point is the middle of
    // the resting stick, and the screws are 0.78 away on either side, so one hit is expected.
    int n = b.physics.RaycastNonAlloc({0, -0.05f}, {0, 0}, hits);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, b.stick->GetComponent<Collider2D>());
    EXPECT_EQ(hits[0].rigidbody, b.stick->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hits[0].transform(), b.stick->transform());
    // The stick has sunk, so its hole is centred on (-0.78, -0.05). The point asked for is 0.05
    // from that centre and within the hole's 0.18, which leaves the screw as the one collider
    // there.
    EXPECT_EQ(b.physics.OverlapPoint({-0.78f, 0}), b.screws[0]->GetComponent<Collider2D>());
}

TEST(PhysicsComponents, DisablingAColliderDropsWhatRestsOnIt) {
    Board b;
    b.Run(100);
    // The stick has to be asleep first, or the test would not show that losing its supports wakes
    // it. A body left sleeping would hang in the air.
    ASSERT_FALSE(b.stick->GetComponent<Rigidbody2D>()->IsAwake());
    b.screws[0]->GetComponent<Collider2D>()->SetEnabled(false);
    b.screws[1]->GetComponent<Collider2D>()->SetEnabled(false);
    b.Run(20);
    EXPECT_LT(b.stick->transform()->position().y, -0.5f);
}

TEST(PhysicsComponents, ShapesFollowScaleOffsetAndTheBodyAbove) {
    SceneManager scenes{"content"};
    Physics2D physics;
    Scene* scene = scenes.CreateScene("t");
    GameObject* parent = scene->CreateGameObject("Parent");
    parent->transform()->SetPosition({1, 0, 0});
    auto* rb = parent->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* child = scene->CreateGameObject("Child", parent);
    child->transform()->SetLocalPosition({0, 2, 0});
    child->transform()->SetLocalScale({2, 2, 1});
    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->SetOffset({0.5f, 0});

    // The child has no Rigidbody2D of its own, so its collider belongs to the parent's body. This
    // and the two point checks hold before any step has run.
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    // Centre (1 + 0.5*2, 2), radius 0.5*2.
    EXPECT_TRUE(circle->OverlapPoint({2.0f + 0.95f, 2}));
    EXPECT_FALSE(circle->OverlapPoint({2.0f + 1.05f, 2}));
    // Moving the kinematic parent carries the collider without making it again.
    ColliderId built = circle->id();
    // The parent moves by -2 in x, which takes the circle's centre from (2, 2) to (0, 2).
    parent->transform()->SetPosition({-1, 0, 0});
    physics.Step(kFixedStep);
    EXPECT_TRUE(circle->OverlapPoint({0.0f, 2}));
    EXPECT_EQ(circle->id(), built);
    // Moving the child on its body does.
    child->transform()->SetLocalPosition({0, 3, 0});
    physics.Step(kFixedStep);
    EXPECT_TRUE(circle->OverlapPoint({0.0f, 3}));
    // The centre is now (0, 3) with radius 1, so the circle begins at y = 2 and 1.9 lies just
    // below it. The old circle around (0, 2) would still have covered that point.
    EXPECT_FALSE(circle->OverlapPoint({0.0f, 1.9f}));
}

// A falling, spinning body writes back exactly what Quaternion::Euler(e.x, e.y, angle) with the
// object's previous eulerAngles() gives, zero signs included, whatever its parent's turn and its own
// start: rotations about z alone with both signs of zero in x and y, and some tilted out of the plane.
TEST(PhysicsComponents, WriteBackRotationIsTheEulerRoundTripToTheBit) {
    // Float comparison treats 0 and -0 as equal, so the components are compared as raw bits.
    auto bits = [](Quaternion q) {
        return std::array{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                          std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    // Quaternions given by component fix the signs of their zeros exactly. They have unit length,
    // as 0.36 + 0.64 = 1, and those with a negative w describe the same turn as their negated form
    // while differing in every sign bit.
    const struct {
        Quaternion parent, start;
        float spin;  // degrees per second
    } cases[] = {
        {Quaternion::Euler(0, 0, 200), Quaternion::Euler(0, 0, -170), 900},
        {Quaternion::Euler(0, 0, 30), {-0.0f, 0.0f, 0.6f, 0.8f}, -700},
        {{0.0f, -0.0f, -0.6f, 0.8f}, {0.0f, -0.0f, 0.8f, -0.6f}, 1300},
        {Quaternion::identity(), {-0.0f, -0.0f, -0.8f, -0.6f}, -1100},
        {Quaternion::Euler(20, 10, 45), Quaternion::Euler(0, 0, 10), 500},
        {Quaternion::identity(), Quaternion::Euler(5, 0, 90), 800},
        {Quaternion::identity(), Quaternion::AngleAxis(30, {1, 0, 0}), 600},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SceneManager scenes{"content"};
        Physics2D physics;
        Scene* scene = scenes.CreateScene("t");
        GameObject* parent = scene->CreateGameObject("Parent");
        parent->transform()->SetLocalPositionAndRotation({0.5f, 1, 0}, c.parent);
        GameObject* body = scene->CreateGameObject("Body", parent);
        body->transform()->SetLocalPositionAndRotation({0.25f, 0, -1}, c.start);
        // The twin has the same parent but no physics components. Its transform is written by the
        // plain route and serves as the reference for the body's.
        GameObject* twin = scene->CreateGameObject("Twin", parent);
        body->AddComponent<CircleCollider2D>();
        auto* rb = body->AddComponent<Rigidbody2D>();
        rb->SetAngularVelocity(c.spin);
        for (int step = 0; step < 12; ++step) {
            Transform* t = body->transform();
            twin->transform()->SetLocalPositionAndRotation(t->localPosition(), t->localRotation());
            // Both values must be read before the step, which overwrites the transform. The tilt
            // in x and y and the depth in z come from here, because the 2D body supplies just a
            // position in the plane and one angle.
            const Vector3 e = t->eulerAngles(), at = t->position();
            physics.Step(kFixedStep);
            const Vector2 p = rb->position();
            twin->transform()->SetPositionAndRotation({p.x, p.y, at.z},
                                                      Quaternion::Euler(e.x, e.y, rb->rotation()));
            SCOPED_TRACE(testing::Message() << "case " << i << ", step " << step);
            ASSERT_EQ(bits(t->localRotation()), bits(twin->transform()->localRotation()));
            ASSERT_EQ(t->localPosition(), twin->transform()->localPosition());
        }
    }
}

// Bodies following their objects take the angle about z as eulerAngles() gives it, to the bit: in
// the plane, tilted, at the x = +-90 degree lock, unnormalised and with signed zeros.
TEST(PhysicsComponents, FollowedAngleIsEulerAnglesZToTheBit) {
    const Quaternion cases[] = {
        Quaternion::Euler(0, 0, 0),      Quaternion::Euler(0, 0, 123.4f), Quaternion::Euler(0, 0, -0.001f),
        Quaternion::Euler(0, 0, 359.9f), Quaternion::Euler(20, -35, 200), Quaternion::Euler(90, 0, 30),
        Quaternion::Euler(-90, 10, 75),  {0.0f, 0.0f, 0.6f, 0.9f},        {-0.0f, -0.0f, -0.0f, -1.0f},
        {-0.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Quaternion& q : cases) {
        // Comparing bits also catches a zero of the wrong sign, which a float comparison would let
        // through.
        EXPECT_EQ(std::bit_cast<uint32_t>(EulerZ(q)), std::bit_cast<uint32_t>(q.eulerAngles().z))
            << q.x << ' ' << q.y << ' ' << q.z << ' ' << q.w;
    }
}

TEST(PhysicsComponents, ABrokenPolygonNamesItsObject) {
    SceneManager scenes{"content"};
    Physics2D physics;
    GameObject* o = scenes.CreateScene("t")->CreateGameObject("Bad Stick");
    o->SetActive(false);
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // The outline reaches x = 1 at most, while the second circle spans 2.8 to 3.2, so the hole
    // lies wholly outside the material.
    poly->paths = {geometry::CirclePath({0, 0}, 1, 12), geometry::CirclePath({3, 0}, 0.2f, 8)};
    o->SetActive(true);  // the scene logs the error; the object stays without a shape
    EXPECT_EQ(poly->id(), 0u);
    EXPECT_EQ(physics.world().bodyCount(), 0u) << "no static body left behind";
    try {
        // Activation leaves the error in the log, so the build is repeated by a direct call that
        // lets the exception reach the test.
        poly->Refresh();
        FAIL() << "expected an error";
    } catch (const geometry::GeometryError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad Stick"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("outside the outline"), std::string::npos) << e.what();
    }
}

TEST(PhysicsComponents, RegisteredForSceneFiles) {
    ComponentRegistry registry;
    RegisterComponents(registry);
    for (const char* name : {"Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D"}) {
        EXPECT_TRUE(registry.Contains(name)) << name;
    }
}

// Listeners are found once per object and kept while its components stay the same: one added while
// the pair touches hears the next step, one taken off is called no more.
TEST(PhysicsComponents, TriggerListenersAddedOrRemovedWhileTouchingAreHeardOrDropped) {
    Board b;
    // Without gravity the ball stays in the middle of the checker, so the pair keeps touching
    // through every step. The board's own stick stays up at its screws and adds no calls.
    b.physics.world().SetGravity({0, 0});
    GameObject* ball = b.scene->CreateGameObject("Ball");
    ball->SetActive(false);
    ball->SetLayer(kStickLayer);
    ball->transform()->SetPosition({0, -4, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.2f;
    ball->SetActive(true);
    b.Run(3);
    auto* first = b.checker->GetComponent<Heard>();
    EXPECT_EQ(first->enter, 1);
    EXPECT_GE(first->stay, 1);
    auto* second = b.checker->AddComponent<Heard>();
    b.Run(2);
    // This listener joined after the enter, yet it hears one stay for each of the two steps.
    EXPECT_EQ(second->stay, 2);
    Destroy(first);  // the sanitizer build sees a call to it once it is gone
    // Destroy takes effect at the end of the frame, so this call must come before the next steps.
    // The pointer first must not be used after it.
    b.scenes.EndOfFrame();
    b.Run(2);
    // Two more steps bring the count from 2 to 4, so removing one listener neither silences the
    // other nor makes it hear a step twice.
    EXPECT_EQ(second->stay, 4);
    EXPECT_EQ(b.checker->GetComponents<Heard>().size(), 1u);
}
