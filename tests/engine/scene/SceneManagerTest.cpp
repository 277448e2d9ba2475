/*
 * Drives a scene manager over a temporary content folder and checks how scenes are loaded,
 * reloaded, unloaded and refused. Asynchronous requests are queued and take effect only once the
 * frame's callbacks have run, so the tests ask, run a frame, and then look at the result. Recorder
 * components write their callbacks to a shared journal, which shows the order of events, and a
 * live count of Counted components shows whether objects were really freed. Some tests step the
 * frame by hand to look at the state in the middle of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using testing::ContentFolder;
using ::testing::ElementsAre;
using testing::Frame;
using ::testing::HasSubstr;
using testing::Journal;

// Each test starts with "main" as the only open scene, holding two objects, and with an empty
// journal. "extra" and "levels/one" exist as files but are not open.
class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The journal and the clock are shared by all tests in the process, so both are reset
        // before anything is loaded.
        Journal().clear();
        Time::Reset();
        // Component types must be registered before the load below, since the scene files refer to
        // them by name.
        testing::RegisterTestComponents(registry);
        content.Scene("main", R"({"objects": [
            {"name": "Main", "components": [{"type": "Recorder", "fields": {"id": "main"}}],
             "children": [{"name": "Child", "components": [{"type": "Recorder", "fields": {"id": "mainChild"}}]}]}]})");
        content.Scene("extra", R"({"objects": [
            {"name": "Extra", "components": [{"type": "Recorder", "fields": {"id": "extra"}}]},
            {"name": "Extra2", "components": [{"type": "Counted"}]}]})");
        content.Scene("levels/one", R"({"objects": [{"name": "One"}]})");
        // Gives "main" build index 0 and "levels/one" index 1. "extra" has no index and can only
        // be loaded by name.
        scenes.SetBuildOrder({"main", "levels/one"});
        scenes.LoadScene("main");
        // Cleared again to drop the callbacks of the initial load, so tests see only what they
        // cause themselves.
        Journal().clear();
    }

    size_t ObjectsInAllScenes() const {
        size_t n = 0;
        for (size_t i = 0; i < scenes.sceneCount(); ++i) n += scenes.GetSceneAt(i)->objectCount();
        return n;
    }

    // The order of these members matters: the manager is built from the folder's root and the
    // registry's address, so it comes last and is destroyed first.
    ContentFolder content;
    ComponentRegistry registry;
    SceneManager scenes{content.root(), &registry};
};

TEST_F(SceneManagerTest, AdditiveLoadThenUnloadLeavesNothingBehind) {
    // The baselines are taken after one full frame, and the same three numbers must come back
    // after the unload.
    Frame(scenes);
    const size_t objects = ObjectsInAllScenes();
    const int64_t ticking = scenes.componentTickCount();
    const int counted = testing::Counted::live;

    auto load = scenes.LoadSceneAsync("extra", LoadSceneMode::Additive);
    Frame(scenes);
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed()) << load->error();
    EXPECT_EQ(scenes.sceneCount(), 2u);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "main");  // an additive load keeps the active scene
    // "extra" holds exactly one Counted component.
    EXPECT_EQ(testing::Counted::live, counted + 1);
    // Lets the new scene run for a frame, so the unload has to remove components that have been
    // active.
    Frame(scenes);

    Journal().clear();
    auto unload = scenes.UnloadSceneAsync("extra");
    Frame(scenes);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_EQ(scenes.sceneCount(), 1u);
    EXPECT_EQ(ObjectsInAllScenes(), objects);
    EXPECT_EQ(scenes.componentTickCount(), ticking);
    EXPECT_EQ(testing::Counted::live, counted);
    // Being freed is not enough: the component must also have received its OnDestroy callback.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "extra.OnDestroy"), Journal().end());
}

TEST_F(SceneManagerTest, ReloadingTheActiveSceneReplacesItsObjects) {
    GameObject* before = scenes.GetActiveScene()->Find("Main");
    Frame(scenes);
    Journal().clear();
    // The reload is only queued here. The old objects still get a whole frame of callbacks, and
    // the new ones wake at its end without being updated in that frame.
    scenes.ReloadActiveScene();
    Frame(scenes);
    // The old objects end before the new ones wake.
    EXPECT_THAT(Journal(),
                ElementsAre("main.FixedUpdate", "mainChild.FixedUpdate", "main.Update", "mainChild.Update",
                            "main.LateUpdate", "mainChild.LateUpdate", "main.OnDisable",
                            "mainChild.OnDisable", "main.OnDestroy", "mainChild.OnDestroy", "main.Awake",
                            "main.OnEnable", "mainChild.Awake", "mainChild.OnEnable"));
    ASSERT_EQ(scenes.sceneCount(), 1u);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "main");
    EXPECT_EQ(scenes.GetActiveScene()->objectCount(), 2u);
    (void)before;  // gone; only its replacement is reachable
    EXPECT_NE(scenes.GetActiveScene()->Find("Main"), nullptr);
    const auto& ev = scenes.events();
    // At least three events are expected: the load from SetUp, then the unload and the load that
    // make up the reload, in that order.
    ASSERT_GE(ev.size(), 3u);
    EXPECT_EQ(ev[ev.size() - 2].kind, SceneEvent::Kind::Unloaded);
    EXPECT_EQ(ev.back().kind, SceneEvent::Kind::Loaded);
}

TEST_F(SceneManagerTest, ARunThatKeepsNoLoadEventsStillNotesAFailedLoad) {
    scenes.SetKeepsLoadEvents(false);
    const size_t before = scenes.events().size();
    // Each round makes a single load, an additive load and an unload, so any of the three that
    // still left an event would show in the total.
    for (int i = 0; i < 3; ++i) {
        scenes.ReloadActiveScene();
        Frame(scenes);
        scenes.LoadSceneAsync("extra", LoadSceneMode::Additive);
        Frame(scenes);
        scenes.UnloadSceneAsync("extra");
        Frame(scenes);
    }
    EXPECT_EQ(scenes.events().size(), before);  // nothing grows load after load

    // An unclosed brace makes the parse fail. The console is silenced meanwhile because the error
    // is expected.
    content.Scene("broken", "{");
    Log::SetConsole(false);
    scenes.LoadSceneAsync("broken", LoadSceneMode::Additive);
    Frame(scenes);
    Log::SetConsole(true);
    ASSERT_EQ(scenes.events().size(), before + 1);
    EXPECT_EQ(scenes.events().back().kind, SceneEvent::Kind::LoadFailed);
    EXPECT_EQ(scenes.events().back().scene, "broken");
}

TEST_F(SceneManagerTest, CompletionArrivesOnTheMainThreadBetweenFrames) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    int64_t calledAtFrame = -1;
    auto op = scenes.LoadSceneAsync("extra", LoadSceneMode::Additive);
    op->OnCompleted([&](AsyncOperation& o) {
        calledOn = std::this_thread::get_id();
        calledAtFrame = Time::frameCount();
        EXPECT_FLOAT_EQ(o.progress(), 1);
        // Objects are in place and awake when the callback runs.
        EXPECT_NE(scenes.GetSceneByName("extra"), nullptr);
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), "extra.Awake"), Journal().end());
    });
    EXPECT_FALSE(op->isDone());
    // Progress stays below 1 until the scene is in place, even if the file has already been read.
    EXPECT_LT(op->progress(), 1);
    // Even with the parse finished, nothing lands inside the frame.
    for (int i = 0; i < 200 && op->progress() < 0.8f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // 0.8 means read and parsed but not yet placed. The loop above waits for it for up to 200 * 5
    // ms, about one second, since the parse runs in the background.
    EXPECT_FLOAT_EQ(op->progress(), 0.8f);
    // These are a frame's steps made one by one, so that the check can fall right after the
    // updates, where the parsed scene must still be absent.
    Time::BeginFrame(1.0f / 60);
    scenes.RunUpdate();
    EXPECT_EQ(scenes.GetSceneByName("extra"), nullptr);
    scenes.EndOfFrame();
    Time::EndFrame();
    scenes.CompletePending();
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_EQ(calledAtFrame, 1);
    bool late = false;
    op->OnCompleted([&](AsyncOperation&) { late = true; });  // after completion: at once
    EXPECT_TRUE(late);
}

TEST_F(SceneManagerTest, OperationsCompleteInTheOrderAsked) {
    std::vector<std::string> order;
    scenes.LoadSceneAsync("extra", LoadSceneMode::Additive)->OnCompleted([&](AsyncOperation&) {
        order.push_back("load");
    });
    // The unload is asked for while "extra" is not yet open. It succeeds because it is judged when
    // its turn comes, after the load; judged at once, it would be refused and two scenes would
    // remain.
    scenes.UnloadSceneAsync("extra")->OnCompleted([&](AsyncOperation&) { order.push_back("unload"); });
    Frame(scenes);
    EXPECT_THAT(order, ElementsAre("load", "unload"));
    EXPECT_EQ(scenes.sceneCount(), 1u);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSingleLoads) {
    GameObject* keeper = CreateGameObject("Keeper");
    GameObject* child = CreateGameObject("KeptChild", keeper);
    DontDestroyOnLoad(child);  // keeps the whole root
    // Goes from build index 0 to index 1 as a single load, which closes "main".
    scenes.LoadNextScene();
    Frame(scenes);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "levels/one");
    EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), 1);
    // Comparing pointers shows that the very same object was carried over, not a copy of it.
    EXPECT_EQ(scenes.dontDestroyOnLoadScene()->Find("Keeper/KeptChild"), child);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(scenes.GetSceneByName("main"), nullptr);
}

TEST_F(SceneManagerTest, RefusedRequestsFailWithAMessageAndChangeNothing) {
    struct Case {
        std::function<std::shared_ptr<AsyncOperation>()> ask;
        const char* message;
    };
    // Each request is wrapped in a function so that it is made inside the loop, one per frame, and
    // its outcome is known before the next. The first name is well formed but has no file; the
    // names below it are turned down for their form. Index 7 is past the two entries of the build
    // order, and "extra" exists but is not open.
    const Case cases[] = {
        {[&] { return scenes.LoadSceneAsync("nope"); }, "scenes/nope.json: cannot open the file"},
        {[&] { return scenes.LoadSceneAsync("../secrets"); }, "refused"},
        {[&] { return scenes.LoadSceneAsync("levels/../../x"); }, "refused"},
        {[&] { return scenes.LoadSceneAsync("/etc/passwd"); }, "refused"},
        {[&] { return scenes.LoadSceneAsync("a\\..\\b"); }, "refused"},
        {[&] { return scenes.LoadSceneAsync(""); }, "refused"},
        {[&] { return scenes.LoadSceneAsync(7); }, "no scene at build index 7"},
        {[&] { return scenes.UnloadSceneAsync("extra"); }, "not open"},
        {[&] { return scenes.UnloadSceneAsync("main"); }, "last open scene"},
    };
    Log::SetConsole(false);
    for (const Case& c : cases) {
        auto op = c.ask();
        Frame(scenes);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_THAT(op->error(), HasSubstr(c.message));
        EXPECT_EQ(scenes.sceneCount(), 1u);
        // These loads would have replaced "main", so its two objects must still be there after
        // each failure.
        EXPECT_EQ(scenes.GetActiveScene()->objectCount(), 2u);
    }
    Log::SetConsole(true);
    // The synchronous form has no operation to carry the error, so it throws instead.
    EXPECT_THROW(scenes.LoadScene("../../etc/passwd"), SceneLoadError);
}

// Loads from a callback: the asynchronous form lands after the frame, the synchronous one is refused.
class Loader : public Component {
  public:
    // Tries both forms on every update. The manager is reached through the component's own scene,
    // as game code would do it.
    void Update() override {
        auto* m = gameObject()->scene()->manager();
        try {
            m->LoadScene("extra");
        } catch (const std::logic_error&) {
            refused = true;
        }
        m->LoadSceneAsync("extra", LoadSceneMode::Additive);
    }
    bool refused = false;
};

TEST_F(SceneManagerTest, SynchronousLoadsAreRefusedInsideFrameCallbacks) {
    auto* loader = scenes.GetActiveScene()->Find("Main")->AddComponent<Loader>();
    // The frame is stepped by hand so that the scene count can be read after the callbacks but
    // before the queued load lands.
    Time::BeginFrame(0.02f);
    scenes.RunUpdate();
    EXPECT_TRUE(loader->refused);
    EXPECT_EQ(scenes.sceneCount(), 1u);
    loader->SetEnabled(false);
    scenes.EndOfFrame();
    scenes.CompletePending();
    // Exactly one scene was added: the refused synchronous call left nothing behind, and the
    // additive load kept "main" open.
    EXPECT_EQ(scenes.sceneCount(), 2u);
}

}  // namespace
}  // namespace engine
