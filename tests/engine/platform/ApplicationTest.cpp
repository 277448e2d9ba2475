/*
 * Checks the order and timing of the application's frame loop by recording calls. The probe
 * component, physics, renderer and hook each append words to one shared journal, and the tests
 * compare or count its entries. Frames are run by hand with chosen durations, so results don't
 * depend on the speed of the machine; the last test instead lets the application run itself up to
 * a frame limit. The journal, time and input are global, so the fixture resets them before each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

class Probe : public Component {
  public:
    void FixedUpdate() override { journal.push_back("fixed"); }
    void Update() override { journal.push_back("update"); }
    void LateUpdate() override { journal.push_back("late"); }
    void OnApplicationPause(bool p) override { journal.push_back(p ? "paused" : "resumed"); }
};

struct Physics : IPhysicsStepper {
    // Keeps the first four characters, so a step of 0.02, written as 0.020000, is recorded as
    // "step 0.02".
    void Step(float dt) override { journal.push_back("step " + std::to_string(dt).substr(0, 4)); }
};
struct Renderer : IFrameRenderer {
    void Render() override { journal.push_back("render"); }
    bool Screenshot(const std::string&) override { return true; }
};
struct Hook : IFrameHook {
    void OnFixedStep(float) override { journal.push_back("hook fixed"); }
    void OnUpdate(float) override { journal.push_back("hook update"); }
    void OnAfterFrame(float) override { journal.push_back("hook after"); }
    void OnCleanup(float) override { journal.push_back("hook cleanup"); }
    void OnPause(bool p) override { journal.push_back(p ? "hook paused" : "hook resumed"); }
};
struct WindowEvents : IEventSource {
    std::vector<int64_t> pauseAt, resumeAt;
    IEventSource::Events Poll(int64_t frame) override {
        IEventSource::Events e;
        // The lists hold frame numbers counted from 0, so 1 is the second call to RunFrame.
        e.pause = std::find(pauseAt.begin(), pauseAt.end(), frame) != pauseAt.end();
        e.resume = std::find(resumeAt.begin(), resumeAt.end(), frame) != resumeAt.end();
        return e;
    }
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        Time::Reset();
        Input::Reset();
        scenes.CreateScene("t")->CreateGameObject("P")->AddComponent<Probe>();
        app.SetPhysics(&physics);
        app.SetRenderer(&renderer);
        app.AddHook(&hook);
        app.SetEventSource(&events);
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), what));
    }

    // Members are built in declaration order, and the application needs the scenes when it is
    // constructed.
    SceneManager scenes{"content"};
    Application app{scenes, ApplicationOptions{}};
    Physics physics;
    Renderer renderer;
    Hook hook;
    WindowEvents events;
};

TEST_F(ApplicationTest, OneFrameRunsThePhasesInOrder) {
    app.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("fixed", "step 0.02", "hook fixed", "update", "hook update", "late",
                                     "hook after", "hook cleanup", "render"));
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(ApplicationTest, FixedStepsFollowTheAccumulator) {
    for (int i = 0; i < 60; ++i) app.RunFrame(1.0f / 60);
    // One second of frames holds 50 steps of 0.02 s (give or take the float remainder).
    EXPECT_GE(Count("fixed"), 49);
    EXPECT_LE(Count("fixed"), 50);
    EXPECT_EQ(Count("update"), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
}

TEST_F(ApplicationTest, ALongFrameIsCappedAndTheBacklogDropped) {
    app.RunFrame(1.0f);  // 50 steps due, 8 allowed
    EXPECT_EQ(Count("fixed"), ApplicationOptions{}.maxFixedStepsPerFrame);
    // Clears the first frame's entries so that the count below covers the second alone.
    journal.clear();
    app.RunFrame(0.02f);
    EXPECT_EQ(Count("fixed"), 1);  // the dropped steps do not come back
}

TEST_F(ApplicationTest, TimeScaleSlowsGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    app.RunFrame(0.04f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
    // 0.04 scaled by 0.5 gives 0.02 of game time, enough for one fixed step; unscaled time would
    // give two.
    EXPECT_EQ(Count("fixed"), 1);
    Time::SetTimeScale(1);
}

TEST_F(ApplicationTest, PauseFromTheWindowSystemStopsTheFrames) {
    events.pauseAt = {1};
    // Polling goes on while paused, so the frame number still advances and the fourth call sees
    // the resume.
    events.resumeAt = {3};
    app.RunFrame(0.02f);
    journal.clear();
    app.RunFrame(0.02f);  // paused at its start
    app.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("paused", "hook paused"));
    EXPECT_TRUE(app.paused());
    journal.clear();
    app.RunFrame(0.02f);
    EXPECT_EQ(journal.front(), "resumed");
    EXPECT_EQ(Count("update"), 1);
    EXPECT_FLOAT_EQ(Time::time(), 0.04f);  // paused frames add no game time
}

TEST_F(ApplicationTest, RunStopsAtTheFrameLimit) {
    ApplicationOptions o;
    o.fixedFrameTime = 0.01f;
    o.maxFrames = 5;
    // This one has no physics, renderer, hooks or event source set, so the loop has to work
    // without them.
    Application limited(scenes, o);
    EXPECT_EQ(limited.Run(), 5);
    EXPECT_EQ(limited.framesRun(), 5);
}

}  // namespace
}  // namespace engine
