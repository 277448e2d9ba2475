#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Constraints.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    // Members are initialised in this order, and each initialiser uses a member above it, so the
    // order must stay.
    SceneManager scenes{"content"};
    Scene* scene = scenes.CreateScene("t");
    GameObject* parent = scene->CreateGameObject("Parent");
    GameObject* child = scene->CreateGameObject("Child", parent);
    GameObject* grandchild = scene->CreateGameObject("Grandchild", child);

    void SetUp() override {
        parent->transform()->SetLocalPosition({10, 0, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 90});
        parent->transform()->SetLocalScale({2, 2, 2});
        child->transform()->SetLocalPosition({1, 0, 0});
    }
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
    // (1,0,0) scaled by 2 and turned 90 degrees about Z is (0,2,0), then moved by (10,0,0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    grandchild->transform()->SetLocalPosition({0, 1, 0});
    grandchild->transform()->SetLocalEulerAngles({0, 0, 45});
    // Local (0,1,0) doubles to (0,2,0), turns by 90 degrees to (-2,0,0) and is added to the
    // child's (10,2,0).
    ExpectNear(grandchild->transform()->position(), {8, 2, 0});
    ExpectNear(grandchild->transform()->eulerAngles(), {0, 0, 135});
    ExpectNear(grandchild->transform()->up(), Quaternion::Euler(0, 0, 135) * Vector3{0, 1, 0});
}

TEST_F(TransformTest, SettingWorldValuesSolvesForLocal) {
    // Solved backwards: (10,4,0) less the parent's (10,0,0) is (0,4,0), turned back by 90 degrees
    // is (4,0,0), halved is (2,0,0).
    child->transform()->SetPosition({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});
    child->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    // 30 - 90 is -60 degrees, which is reported as 300.
    ExpectNear(child->transform()->localEulerAngles(), {0, 0, 300});
    ExpectNear(parent->transform()->InverseTransformPoint(child->transform()->position()),
               child->transform()->localPosition());
}

// The parent's world-to-local matrix is kept between world-space writes: a parent moved, or moved
// by its own parent, since the last write must not leave the next one solving with the old one.
TEST_F(TransformTest, WorldWritesFollowAParentMovedSinceTheLastOne) {
    const Vector3 target{3, 4, 0};
    struct Move {
        const char* what;
        std::function<void()> move;
    };
    const Move moves[] = {
        {"the parent moved",
         [&] {
             child->transform()->SetLocalPosition({0, 5, 0});
         }},
        {"the parent turned",
         [&] {
             child->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"the grandparent scaled",
         [&] {
             parent->transform()->SetLocalScale({3, 3, 3});
         }},
    };
    Transform* t = grandchild->transform();
    t->SetPosition(target);
    ExpectNear(t->position(), target);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        m.move();
        ExpectNear(child->transform()->InverseTransformPoint(t->position()), t->localPosition());
        t->SetPosition(target);
        ExpectNear(t->position(), target);
    }
}

// The product of scales is kept between reads: a scale changed above, at any depth, or a new parent
// between reads must show below.
TEST_F(TransformTest, KeptScaleFollowsScalesAboveAndNewParents) {
    GameObject* other = scene->CreateGameObject("Other");
    other->transform()->SetLocalScale({5, 5, 5});
    Transform* t = grandchild->transform();
    t->SetLocalScale({1, 3, 1});
    struct Change {
        const char* what;
        std::function<void()> change;
        Vector3 expected;
    };
    const Change changes[] = {
        {"first read", [] {}, {2, 6, 2}},
        {"the grandparent scaled",
         [&] {
             parent->transform()->SetLocalScale({4, 4, 4});
         },
         {4, 12, 4}},
        {"the parent scaled",
         [&] {
             child->transform()->SetLocalScale({0.5f, 1, 1});
         },
         {2, 12, 4}},
        {"the parent moved to another", [&] { child->SetParent(other, false); }, {2.5f, 15, 5}},
        {"itself scaled",
         [&] {
             t->SetLocalScale({1, 1, 1});
         },
         {2.5f, 5, 5}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        ExpectNear(t->lossyScale(), c.expected);
    }
}

// A child keeps the matrix of its own local values while only its parent moves: each kind of local
// write after a read must show, matching an object given the same values fresh.
TEST_F(TransformTest, KeptLocalMatrixFollowsEachLocalWrite) {
    Transform* t = grandchild->transform();
    struct Write {
        const char* what;
        std::function<void(Transform&)> write;
    };
    const Write writes[] = {
        {"position",
         [](Transform& x) {
             x.SetLocalPosition({1, 2, 0});
         }},
        {"rotation",
         [](Transform& x) {
             x.SetLocalEulerAngles({0, 0, 30});
         }},
        {"scale",
         [](Transform& x) {
             x.SetLocalScale({2, 1, 1});
         }},
        {"both",
         [](Transform& x) {
             x.SetLocalPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 0, -45));
         }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        t->position();  // the kept matrices are fresh now
        parent->transform()->Translate({1, 0, 0}, Space::World);
        t->position();
        w.write(*t);
        GameObject* twin = scene->CreateGameObject("Twin", child);
        twin->transform()->SetLocalScale(t->localScale());
        twin->transform()->SetLocalPositionAndRotation(t->localPosition(), t->localRotation());
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(t->localToWorldMatrix().m[c][r], twin->transform()->localToWorldMatrix().m[c][r]);
    }
}

TEST_F(TransformTest, CachedWorldMatrixFollowsAncestorChanges) {
    uint32_t v = grandchild->transform()->version();
    ExpectNear(grandchild->transform()->position(), {10, 2, 0});
    parent->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_NE(grandchild->transform()->version(), v);
    ExpectNear(grandchild->transform()->position(), {0, 2, 0});
    // A change while already dirty must still reach the grandchild.
    parent->transform()->SetLocalScale({1, 1, 1});
    parent->transform()->SetLocalPosition({5, 0, 0});
    // The child's offset is no longer doubled: (5,0,0) plus (0,1,0).
    ExpectNear(grandchild->transform()->position(), {5, 1, 0});
    v = grandchild->transform()->version();
    EXPECT_EQ(grandchild->transform()->version(), v);  // reading does not count as a change
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    GameObject* other = scene->CreateGameObject("Other");
    other->transform()->SetLocalPosition({0, -5, 0});
    Vector3 before = child->transform()->position();
    // Without a second argument the world placement is kept, so the local position becomes
    // (10,2,0) - (0,-5,0) = (10,7,0).
    child->SetParent(other);
    ExpectNear(child->transform()->position(), before);
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(child->path(), "Other/Child");

    child->SetParent(parent, false);
    ExpectNear(child->transform()->localPosition(), {10, 7, 0});  // local kept: the world moves
    // (10,7,0) doubled is (20,14,0), turned is (-14,20,0), and the parent's (10,0,0) is added.
    ExpectNear(child->transform()->position(), {-4, 20, 0});
    EXPECT_EQ(scene->Find("Parent/Child/Grandchild"), grandchild);

    child->SetParent(grandchild);  // under its own child: refused
    EXPECT_EQ(child->parent(), parent);
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    child->transform()->Translate({1, 0, 0});  // along its own right, which points up in the world
    // The step is one world unit long: the parent's scale of 2 turns the direction's space but
    // does not stretch the move, or y would be 4.
    ExpectNear(child->transform()->position(), {10, 3, 0});
    child->transform()->Translate({1, 0, 0}, Space::World);
    ExpectNear(child->transform()->position(), {11, 3, 0});
    child->transform()->Rotate({0, 0, 10});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 100});
}

// A follower placed from a source keeps following every change: the source's own move or turn (the
// turn alone leaves the follower's position, so that only the rotation constraint sees it), its
// parent's, the follower's parent's, and the follower moved by someone else, also after calls that
// found nothing changed.
TEST_F(TransformTest, ConstraintsFollowEveryChangeAfterIdleCalls) {
    GameObject* holder = scene->CreateGameObject("Holder");
    GameObject* follower = scene->CreateGameObject("Follower", holder);
    auto* position = follower->AddComponent<PositionConstraint>();
    auto* rotation = follower->AddComponent<RotationConstraint>();
    position->SetSources({{child->transform(), 1}});
    position->translationOffset = {0, 0, 1};
    rotation->SetSources({{child->transform(), 1}});
    position->constraintActive = rotation->constraintActive = true;
    auto follows = [&](const char* after) {
        SCOPED_TRACE(after);
        position->Apply();
        rotation->Apply();
        position->Apply();  // nothing changed since
        rotation->Apply();
        ExpectNear(follower->transform()->position(), child->transform()->position() + Vector3{0, 0, 1});
        ExpectNear(follower->transform()->eulerAngles(), child->transform()->eulerAngles());
    };
    follows("first placement");
    child->transform()->SetLocalPosition({3, 0, 0});
    follows("the source moved");
    child->transform()->SetLocalEulerAngles({0, 0, 20});
    follows("the source turned where it stands");
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    follows("the source's parent turned");
    holder->transform()->SetLocalPosition({5, 5, 0});
    holder->transform()->SetLocalEulerAngles({0, 0, 10});
    follows("the follower's parent moved");
    follower->transform()->SetLocalPosition({0, 0, 0});
    follower->transform()->SetLocalEulerAngles({0, 0, 0});
    follows("the follower was put elsewhere");
    position->translationOffset = {0, 0, 2};
    position->Apply();
    ExpectNear(follower->transform()->position(), child->transform()->position() + Vector3{0, 0, 2});
}

// The weighted mean of one source is that source, whatever its weight.
TEST_F(TransformTest, AFollowerOfOneSourceStandsOnItAtAnyWeight) {
    child->transform()->SetLocalPosition({3, -2, 0});
    for (float w : {0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(w);
        GameObject* follower = scene->CreateGameObject("Follower");
        auto* position = follower->AddComponent<PositionConstraint>();
        position->SetSources({{child->transform(), w}});
        position->translationOffset = {0, 1, 0};
        position->constraintActive = true;
        position->Apply();
        ExpectNear(follower->transform()->position(), child->transform()->position() + Vector3{0, 1, 0});
    }
}

// The world rotation is kept between reads like the matrix: reading it alone, before anything reads
// the matrix, and then turning an ancestor again still gives the new rotation below.
TEST_F(TransformTest, KeptRotationFollowsAncestorsTurnedBetweenReads) {
    grandchild->transform()->SetLocalEulerAngles({0, 0, 5});
    for (float turn : {20.0f, 50.0f, 50.0f, -30.0f}) {
        SCOPED_TRACE(turn);
        parent->transform()->SetLocalEulerAngles({0, 0, turn});
        EXPECT_NEAR(grandchild->transform()->eulerAngles().z, std::fmod(turn + 5 + 360, 360.0f), 1e-3f);
    }
    child->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(grandchild->transform()->eulerAngles().z, 5, 1e-3f);
}

// The kept world values come out the same, bit for bit, whichever of them was read between the
// writes above: a move leaves the rotations below as they were, a turn does not.
TEST_F(TransformTest, KeptValuesBelowDoNotDependOnWhatWasReadBetweenWrites) {
    struct Chain {
        Transform *top, *low;
    };
    auto makeChain = [&](const char* name) {
        GameObject* top = scene->CreateGameObject(name);
        GameObject* mid = scene->CreateGameObject("Mid", top);
        GameObject* low = scene->CreateGameObject("Low", mid);
        mid->transform()->SetLocalPosition({0.3f, -1.7f, 0});
        mid->transform()->SetLocalEulerAngles({0, 0, 33});
        low->transform()->SetLocalPosition({2.1f, 0.4f, 0});
        low->transform()->SetLocalEulerAngles({0, 0, -71});
        return Chain{top->transform(), low->transform()};
    };
    struct Write {
        const char* what;
        std::function<void(Transform&)> write;
    };
    const Write writes[] = {
        {"move",
         [](Transform& t) {
             t.SetLocalPosition(t.localPosition() + Vector3{1.3f, 0, 0});
         }},
        {"turn", [](Transform& t) { t.SetLocalRotation(t.localRotation() * Quaternion::Euler(0, 0, 17)); }},
        {"move and turn",
         [](Transform& t) {
             t.SetLocalPositionAndRotation(t.localPosition() + Vector3{0, 0.7f, 0},
                                           t.localRotation() * Quaternion::Euler(0, 0, -29));
         }},
        {"move, the same turn",
         [](Transform& t) {
             t.SetLocalPositionAndRotation(t.localPosition() + Vector3{0, 0.2f, 0}, t.localRotation());
         }},
    };
    struct Read {
        const char* what;
        std::function<void(const Transform&)> read;
    };
    const Read reads[] = {
        {"nothing", [](const Transform&) {}},
        {"the rotation", [](const Transform& t) { t.rotation(); }},
        {"the matrix", [](const Transform& t) { t.localToWorldMatrix(); }},
    };
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    auto sameBits = [&](Quaternion a, Quaternion b) {
        return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z) &&
               bits(a.w) == bits(b.w);
    };
    auto samePlace = [&](Vector3 a, Vector3 b) {
        return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(read.what);
        Chain chain = makeChain("Read");
        Chain reference = makeChain("Reference");  // reads both values after every write
        for (int round = 0; round < 2; ++round)
            for (const Write& w : writes)
                for (const Write& next : writes) {
                    SCOPED_TRACE(std::string(w.what) + ", then " + next.what);
                    for (const Write* step : {&w, &next}) {
                        step->write(*chain.top);
                        read.read(*chain.low);
                        step->write(*reference.top);
                        reference.low->rotation();
                        reference.low->localToWorldMatrix();
                    }
                    EXPECT_TRUE(sameBits(chain.low->rotation(), reference.low->rotation()));
                    EXPECT_TRUE(samePlace(chain.low->position(), reference.low->position()));
                }
    }
}

// Writing the value a transform already holds leaves it, and everything below it, as it was: its
// version does not move, so the physics sync and the constraints have nothing to look at. A zero
// of the other sign is a new value.
TEST_F(TransformTest, WritingTheHeldValueIsNoChange) {
    Transform* t = child->transform();
    Transform* below = grandchild->transform();
    const uint32_t version = t->version(), belowVersion = below->version();
    const uint64_t changes = Transform::placementChanges();
    struct Write {
        const char* what;
        std::function<void()> write;
    };
    const Write same[] = {
        {"position", [&] { t->SetLocalPosition(t->localPosition()); }},
        {"rotation", [&] { t->SetLocalRotation(t->localRotation()); }},
        {"scale", [&] { t->SetLocalScale(t->localScale()); }},
        {"both", [&] { t->SetLocalPositionAndRotation(t->localPosition(), t->localRotation()); }},
    };
    for (const Write& w : same) {
        SCOPED_TRACE(w.what);
        w.write();
        EXPECT_EQ(t->version(), version);
        EXPECT_EQ(below->version(), belowVersion);
        EXPECT_EQ(Transform::placementChanges(), changes);
    }
    t->SetLocalPosition({1, -0.0f, 0});
    EXPECT_NE(t->version(), version);
    EXPECT_NE(below->version(), belowVersion);
    EXPECT_TRUE(std::signbit(t->localPosition().y));
}

// A constraint that found nothing changed skips its sources while nothing anywhere moves; a source
// going away, or the follower turned before anyone read its placement, makes it look again.
TEST_F(TransformTest, ConstraintsNoticeASourceGoneWhileNothingMoved) {
    GameObject* first = scene->CreateGameObject("First");
    GameObject* second = scene->CreateGameObject("Second");
    first->transform()->SetLocalEulerAngles({0, 0, 10});
    second->transform()->SetLocalEulerAngles({0, 0, 40});
    second->transform()->SetLocalPosition({4, 0, 0});
    GameObject* follower = scene->CreateGameObject("Follower");
    auto* rotation = follower->AddComponent<RotationConstraint>();
    auto* position = follower->AddComponent<PositionConstraint>();
    rotation->SetSources({{first->transform(), 1}, {second->transform(), 1}});
    position->SetSources({{first->transform(), 1}, {second->transform(), 1}});
    rotation->constraintActive = position->constraintActive = true;
    for (int i = 0; i < 3; ++i) rotation->Apply(), position->Apply();
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 10, 1e-3f);
    ExpectNear(follower->transform()->position(), {2, 0, 0});

    Destroy(first);
    scenes.EndOfFrame();
    rotation->Apply();
    position->Apply();
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 40, 1e-3f);
    ExpectNear(follower->transform()->position(), {4, 0, 0});

    follower->transform()->SetLocalEulerAngles({0, 0, 0});
    rotation->Apply();
    rotation->Apply();  // finds its own placement, not yet read by anyone
    follower->transform()->SetLocalEulerAngles({0, 0, 0});
    rotation->Apply();
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 40, 1e-3f);
}

}  // namespace
}  // namespace engine
