/*
 * Pins down the order in which a frame runs its systems and when events become visible. Each test
 * fills installer.setup, calls Start, and then advances frames with Step, while probe systems
 * append to a shared log or run a callback that reads the fixture's frame number. The expected
 * logs thus describe the sequence of awake, update, late and cleanup calls across groups. Other
 * tests cover halting the world, errors thrown by systems, application pause and disposal.
 */
#include <gtest/gtest.h>

#include "InstallerFixture.h"
#include "framework/ecs/ApplicationPauseEvent.h"
#include "framework/ecs/SystemErrorLog.h"

using namespace test;
using engine::ecs::World;
using Zelvo::Ecs::ApplicationPauseEvent;
using Zelvo::Ecs::EventSystem::EventSystemPlugin;
using Zelvo::Ecs::EventSystem::HasEvent;
using Zelvo::Ecs::EventSystem::ListenEvent;
using Zelvo::Ecs::EventSystem::SendEvent;

namespace {
struct FrameLoop : ::testing::Test {
    // World plugins are static state shared by all worlds, so earlier ones are cleared and the
    // event plugin is added before any test creates its world.
    static void SetUpTestSuite() {
        World::ClearWorldPlugins();
        EventSystemPlugin::AddPlugin();
    }
    static void TearDownTestSuite() { World::ClearWorldPlugins(); }
    // Declared before the installer and therefore destroyed after it, because the probes are
    // handed this log.
    Log log;
    TestInstaller installer;
    int frame = 0;

    void Start() { installer.Enable(); }
    // The counter goes up before the frame runs, so callbacks see frame 1 during the first Step.
    void Step(int physicsSteps = 0) {
        ++frame;
        installer.Step(physicsSteps);
    }
    std::unique_ptr<engine::ecs::SystemsGroup> Group(World& w) { return w.CreateSystemsGroup(); }
};
}  // namespace

TEST_F(FrameLoop, EveryGroupIsAwakenedBeforeTheFirstUpdate) {
    installer.setup = [&](World& w) {
        // The keys are added out of order on purpose: the expected 0, 1, 2 can then only come from
        // sorting by key, not from insertion.
        for (int key : {2, 0, 1}) {
            auto g = Group(w);
            g->Add<ProbeSystem>("g" + std::to_string(key), log);
            w.AddSystemsGroup(key, std::move(g));
        }
    };
    Start();
    EXPECT_TRUE(log.empty()) << "nothing is awakened at scene start";
    Step();
    EXPECT_EQ(log, (Log{"g0:awake", "g1:awake", "g2:awake", "g0:update", "g1:update", "g2:update"}));
}

TEST_F(FrameLoop, AnEventIsSeenByEverySystemInTheNextFrameOnly) {
    Log seen;
    installer.setup = [&](World& w) {
        auto g = Group(w);
        // Looks for the event before sending it. In frame 2 nothing is there yet, in frame 3 the
        // Ping is found, and by frame 4 it is gone.
        g->Add<ProbeSystem>("first", log, [&](ProbeSystem& s) {
            if (HasEvent<Ping>(*s.World)) seen.push_back("first@" + std::to_string(frame));
            if (frame == 2) SendEvent(*s.World, Ping{.frame = frame});
        });
        w.AddSystemsGroup(0, std::move(g));
        auto late = Group(w);
        // Runs after the sender in the same frame and still must not see the Ping in frame 2, so a
        // later group gets no head start.
        late->Add<ProbeSystem>("last", log, [&](ProbeSystem& s) {
            for (const Ping& p : ListenEvent<Ping>(*s.World))
                seen.push_back("last@" + std::to_string(frame) + " from " + std::to_string(p.frame));
        });
        w.AddSystemsGroup(5, std::move(late));
    };
    Start();
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(seen, (Log{"first@3", "last@3 from 2"}));
}

TEST_F(FrameLoop, EventsFromPhysicsStepsAndTwoOfAKindKeepSendingOrder) {
    std::vector<int> seen;
    installer.setup = [&](World& w) {
        auto fixed = Group(w);
        fixed->Add<PhaseProbe<Zelvo::Ecs::FixedSystem>>("fixed", log, [&] {
            if (frame == 2) {  // groups start with the first frame, so frame 1's step runs nothing
                SendEvent(*installer.World(), Ping{.frame = 10});
                SendEvent(*installer.World(), Ping{.frame = 11});
            }
        });
        fixed->Add<ProbeSystem>("reader", log, [&](ProbeSystem& s) {
            // Packs the payload and the reading frame into one number: Ping 10 read in frame 3
            // gives 10 * 100 + 3 = 1003, and Ping 11 gives 1103. A read in frame 2 would end in
            // 02.
            for (const Ping& p : ListenEvent<Ping>(*s.World)) seen.push_back(p.frame * 100 + frame);
        });
        w.AddSystemsGroup(0, std::move(fixed));
    };
    Start();
    Step(1);
    Step(1);
    Step(1);
    Step(1);
    EXPECT_EQ(seen, (std::vector<int>{1003, 1103}));
}

TEST_F(FrameLoop, ClearingCanUpdateStopsEveryLaterGroupAndPhase) {
    installer.setup = [&](World& w) {
        auto g0 = Group(w);
        g0->Add<ProbeSystem>("level", log, [&](ProbeSystem& s) {
            if (frame == 2) {
                SendEvent(*s.World, Ping{});
                // Takes effect at the end of the running group's update: "input" still follows,
                // but the late and cleanup phases of group 0 and the updates of groups 1 and 2 do
                // not.
                s.World->CanUpdate = false;
            }
        });
        g0->Add<ProbeSystem>("input", log);
        g0->Add<PhaseProbe<Zelvo::Ecs::LateSystem>>("haptic", log);
        g0->Add<PhaseProbe<Zelvo::Ecs::CleanupSystem>>("destroy", log);
        w.AddSystemsGroup(0, std::move(g0));
        auto g1 = Group(w);
        g1->Add<ProbeSystem>("board", log);
        w.AddSystemsGroup(1, std::move(g1));
        auto g2 = Group(w);
        g2->Add<ProbeSystem>("screens", log);
        w.AddSystemsGroup(2, std::move(g2));
    };
    Start();
    Step();
    // Drops the awake and update entries of frame 1, so the next comparison covers frame 2 alone.
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"level:update", "input:update"})) << "the rest of group 0 still runs, nothing after";
    log.clear();
    // Asks for physics steps too, to show that the halt covers more than the normal update.
    Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(HasEvent<Ping>(*installer.World())) << "the event cleanup did not run either";
}

TEST_F(FrameLoop, AnErrorEndsThatCallbackForOneFrameOnly) {
    installer.setup = [&](World& w) {
        auto g = Group(w);
        g->Add<ProbeSystem>("a", log, [&](ProbeSystem&) {
            // By frame 1's update every system is awake, so "b:awake" is logged but "b:update" is
            // lost. The late and cleanup phases still run.
            if (frame == 1) throw std::runtime_error("boom");
        });
        g->Add<ProbeSystem>("b", log);
        g->Add<PhaseProbe<Zelvo::Ecs::LateSystem>>("late", log, [&] {
            // The probe logs its name before calling this, which is why "late" appears in frame 2
            // although it throws.
            if (frame == 2) throw std::runtime_error("late boom");
        });
        g->Add<PhaseProbe<Zelvo::Ecs::CleanupSystem>>("cleanup", log);
        w.AddSystemsGroup(0, std::move(g));
    };
    Start();
    Zelvo::Ecs::SystemErrorLog errors;  // what a game session links into each of its worlds
    // Linked after Start, when the world exists, and before the first Step, whose error must be
    // recorded.
    installer.World()->context().Link(errors);
    Step();
    EXPECT_EQ(log, (Log{"a:awake", "b:awake", "a:update", "late", "cleanup"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"a:update", "b:update", "late"})) << "an after-frame error skips the cleanup";
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"a:update", "b:update", "late", "cleanup"}));
    EXPECT_EQ(installer.caughtErrors(), 2);
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.errors()[0].system, "test::ProbeSystem");
    EXPECT_EQ(errors.errors()[0].message, "boom");
    EXPECT_EQ(errors.errors()[1].system, "test::PhaseProbe<Zelvo::Ecs::LateSystem>");
    EXPECT_EQ(errors.errors()[1].message, "late boom");
}

TEST_F(FrameLoop, PauseIsVisibleInTheFollowingFrameOnly) {
    std::vector<std::string> seen;
    installer.setup = [&](World& w) {
        auto g = Group(w);
        g->Add<ProbeSystem>("energy", log, [&](ProbeSystem& s) {
            for (const auto& e : ListenEvent<ApplicationPauseEvent>(*s.World))
                seen.push_back(std::to_string(frame) + (e.pauseStatus ? " paused" : " resumed"));
        });
        w.AddSystemsGroup(0, std::move(g));
    };
    Start();
    Step();
    // Raised by hand because the pause call has to fall between the new frame number and the
    // installer's step, which the fixture's Step would run together.
    ++frame;
    installer.ApplicationPause(true);  // the engine reports it in frame 2, before its update
    installer.Step();
    Step();
    Step();
    ++frame;
    installer.ApplicationPause(false);  // frame 5
    installer.Step();
    Step();
    Step();
    // The pause from frame 2 is read in 3 and the resume from frame 5 in 6. Frames 4 and 7 add
    // nothing, so each report lasts one frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"3 paused", "6 resumed"}));
}

TEST_F(FrameLoop, DisableDisposesTheWorldAndEverySystem) {
    int disposed = 0;
    struct Disposing : Zelvo::Ecs::UpdateSystem {
        // Points at a local of the test, so the count can still be read once the systems are gone.
        int* count;
        explicit Disposing(int* c) : count(c) {}
        void OnUpdate(float) override {}
        void Dispose() override { ++*count; }
    };
    installer.setup = [&](World& w) {
        auto g = Group(w);
        g->Add<Disposing>(&disposed);
        // The same type is added twice, so a count of 2 shows disposal per system and not per
        // type.
        g->Add<Disposing>(&disposed);
        w.AddSystemsGroup(0, std::move(g));
    };
    Start();
    Step();
    installer.Disable();
    EXPECT_TRUE(installer.disabled);
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(installer.World(), nullptr);
}
