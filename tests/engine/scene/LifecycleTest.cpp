/*
 * Checks which component callbacks run, and in which order, by comparing a shared journal with the
 * expected lines. Recorder components append "id.Callback" entries, Frame drives one whole frame,
 * and tests clear the journal between steps so that a comparison covers only what happened since.
 * Small helper components add objects, destroy them or throw from inside a callback, to test
 * changes made while the manager is in the middle of its own loops.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Frame;
using testing::Journal;
using testing::Recorder;

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The journal is one static list for the whole test program, so lines left by an earlier
        // test would end up in this test's first comparison.
        Journal().clear();
        Time::Reset();
    }
    // The id is set before AddComponent because, on an active object, Awake and OnEnable run
    // inside that call and already write it to the journal. The cast is valid since the component
    // handed over is the Recorder made here.
    Recorder* Add(GameObject* o, const std::string& id) {
        auto owned = std::make_unique<Recorder>();
        owned->id = id;
        return static_cast<Recorder*>(o->AddComponent(std::move(owned)));
    }
    // Must stay above scene: members are initialised in declaration order, and scene is created
    // through this manager.
    SceneManager scenes{"content"};
    Scene* scene = scenes.CreateScene("t");
};

TEST_F(LifecycleTest, CallbacksInOrderOverTheFirstFrames) {
    GameObject* o = scene->CreateGameObject("A");
    Add(o, "a");
    Add(o, "b");
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Journal().clear();
    Frame(scenes);
    // Each phase runs over both components before the next phase begins, so b.Start comes ahead of
    // a.FixedUpdate. Within a phase, the order is that of adding.
    EXPECT_THAT(Journal(), ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                       "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    GameObject* root = scene->CreateGameObject("Root");
    root->SetActive(false);
    GameObject* child = scene->CreateGameObject("Child", root);
    Add(root, "root");
    Recorder* c = Add(child, "child");
    c->SetEnabled(false);
    EXPECT_TRUE(Journal().empty());  // nothing wakes under an inactive parent
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    root->SetActive(true);
    // A disabled component still wakes, but is not enabled.
    EXPECT_THAT(Journal(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake"));
    Journal().clear();
    c->SetEnabled(true);
    root->SetActive(false);
    root->SetActive(true);
    // The first line comes from SetEnabled(true), the other four from switching the root off and
    // on. The parent goes before the child in both directions, and Awake is not repeated.
    EXPECT_THAT(Journal(), ElementsAre("child.OnEnable", "root.OnDisable", "child.OnDisable", "root.OnEnable",
                                       "child.OnEnable"));
    Journal().clear();
    child->SetActive(false);
    Frame(scenes);
    // Start and Update only for what is enabled and active.
    EXPECT_THAT(Journal(), ElementsAre("child.OnDisable", "root.Start", "root.FixedUpdate", "root.Update",
                                       "root.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* root = scene->CreateGameObject("Root");
    GameObject* child = scene->CreateGameObject("Child", root);
    Add(root, "root");
    Add(child, "child");
    Frame(scenes);
    Journal().clear();

    Destroy(root);
    Destroy(child);  // already going with its parent
    // Destroy only marks the objects: the path still resolves, and both still get their Update
    // below, until EndOfFrame takes them.
    EXPECT_EQ(scene->Find("Root/Child"), child);
    EXPECT_TRUE(root->isDestroyPending());
    scenes.RunUpdate();
    scenes.EndOfFrame();
    // Every OnDisable comes before the first OnDestroy, so a component can still reach the rest of
    // the hierarchy while it is being disabled.
    EXPECT_THAT(Journal(), ElementsAre("root.Update", "child.Update", "root.OnDisable", "child.OnDisable",
                                       "root.OnDestroy", "child.OnDestroy"));
    EXPECT_EQ(scene->rootCount(), 0u);
    EXPECT_EQ(scenes.componentTickCount(), 0);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheRest) {
    GameObject* o = scene->CreateGameObject("A");
    Recorder* a = Add(o, "a");
    Add(o, "b");
    Frame(scenes);
    Journal().clear();
    Destroy(a);
    Frame(scenes);
    // The component destroyed before the frame still takes part in all its phases; its OnDisable
    // and OnDestroy come last, from EndOfFrame.
    EXPECT_THAT(Journal(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                       "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_EQ(o->GetComponent<Recorder>()->id, "b");
}

// Adds a component to its object on the first Update, and destroys an object in OnDestroy.
class Spawner : public Component {
  public:
    GameObject* victim = nullptr;
    void Update() override {
        // Without the flag, each frame's Update would add one more Recorder.
        if (!spawned) {
            spawned = true;
            auto r = std::make_unique<Recorder>();
            r->id = "late";
            gameObject()->AddComponent(std::move(r));
        }
    }
    void OnDestroy() override {
        if (victim) Destroy(victim);
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject* o = scene->CreateGameObject("A");
    o->AddComponent<Spawner>();
    Frame(scenes);
    // Awake and OnEnable at once; no per-frame callback before its Start.
    EXPECT_THAT(Journal(), ElementsAre("late.Awake", "late.OnEnable"));
    Journal().clear();
    Frame(scenes);
    // Only the first line matters here: Start has to come ahead of any per-frame callback of the
    // late component.
    EXPECT_EQ(Journal().front(), "late.Start");
}

TEST_F(LifecycleTest, DestroyCalledFromOnDestroyRunsInTheSameEndOfFrame) {
    GameObject* a = scene->CreateGameObject("A");
    GameObject* b = scene->CreateGameObject("B");
    Add(b, "b");
    a->AddComponent<Spawner>()->victim = b;
    Destroy(a);
    scenes.EndOfFrame();
    // One EndOfFrame has to take both objects. Destroying A runs OnDestroy, which asks for B to go
    // as well; if that request waited for the next frame, rootCount would still be 1.
    EXPECT_EQ(scene->rootCount(), 0u);
}

class Thrower : public Component {
  public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AThrowingCallbackEndsOnlyItself) {
    GameObject* o = scene->CreateGameObject("A");
    o->AddComponent<Thrower>();
    Add(o, "after");
    // The capture must be open before the frame runs, as the error is logged during it. The
    // console is switched off only around the frame, to keep the expected error out of the test
    // output.
    ScopedLogCapture log(LogLevel::Error);
    Log::SetConsole(false);
    Frame(scenes);
    Log::SetConsole(true);
    // Thrower was added first, so its exception comes before this Recorder's turn. Finding
    // "after.Update" shows that the loop went on to the next component.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "after.Update"), Journal().end());
    EXPECT_NE(log.text().find("boom"), std::string::npos);
    EXPECT_NE(log.text().find("'A'"), std::string::npos);
}

TEST_F(LifecycleTest, PauseReachesLiveComponents) {
    GameObject* o = scene->CreateGameObject("A");
    Add(o, "on");
    Add(o, "off")->SetEnabled(false);
    Journal().clear();
    scenes.BroadcastPause(true);
    scenes.BroadcastPause(false);
    // The disabled component has woken but gets neither call. One callback serves both cases, and
    // its argument decides between Pause and Resume.
    EXPECT_THAT(Journal(), ElementsAre("on.Pause", "on.Resume"));
}

TEST_F(LifecycleTest, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
    GameObject* root = scene->CreateGameObject("Root");
    GameObject* a = scene->CreateGameObject("A", root);
    GameObject* b = scene->CreateGameObject("B", root);
    Add(a, "a");
    Add(b, "b");
    a->SetActive(false);
    // With A inactive, the default search finds only the Recorder on B; passing true brings the
    // count to 2.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->id, "b");
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upward starts at the object itself: the match sits on B, and the root has no
    // Recorder.
    EXPECT_EQ(b->GetComponentInParent<Recorder>()->id, "b");
}

}  // namespace
}  // namespace engine
