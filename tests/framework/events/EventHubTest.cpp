/*
 * Checks that an event sent to a hub stays invisible until the next DispatchEvents, can be read
 * until the dispatch after that, and is then gone. The first tests drive a hub directly. The later
 * ones reach it through a world, where the plugin takes over the dispatching and a system can ask
 * to run only while chosen event types are visible. The world mapping and the event id counter are
 * static, so tests here share them and have to compare against, or clear, what earlier ones left.
 */
#include "framework/events/EventHub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ecs::World;
using namespace Zelvo::Ecs::EventSystem;

namespace {
struct Sent : IEvent {
    int n = 0;
};
struct NeverSent : IEvent {};
struct Quiet : IEvent {};
}  // namespace

TEST(EventHub, SwapMakesWaitingVisibleForOneDispatch) {
    EventHub hub;
    hub.SendEvent(Sent{.n = 1});
    hub.SendEvent(Sent{.n = 2});
    EXPECT_FALSE(hub.HasEvent<Sent>());
    hub.DispatchEvents();
    ASSERT_TRUE(hub.HasEvent<Sent>());
    std::vector<int> got;
    for (const Sent& s : hub.ListenEvent<Sent>()) got.push_back(s.n);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    hub.DispatchEvents();
    EXPECT_FALSE(hub.HasEvent<Sent>());
    EXPECT_TRUE(hub.ListenEvent<Sent>().empty());
}

// A quiet-frame check must see exactly what the lists hold: nothing while sent, everything for the
// one visible frame, and only the masked types.
TEST(EventHub, AnyVisibleSeesOnlyTheMaskedTypesForTheirVisibleFrame) {
    EventHub hub;
    const uint64_t sent = hub.MaskOf<Sent>();
    const uint64_t quiet = hub.MaskOf<Quiet>();
    const uint64_t both = hub.MaskOf<Sent, Quiet>();
    // A mask for several types is the union of their single masks, which is what lets one test
    // cover both.
    EXPECT_EQ(both, sent | quiet);
    EXPECT_NE(sent, quiet);

    hub.SendEvent(Sent{.n = 1});
    EXPECT_FALSE(hub.AnyVisible(both));
    hub.DispatchEvents();
    EXPECT_TRUE(hub.AnyVisible(sent));
    EXPECT_TRUE(hub.AnyVisible(both));
    EXPECT_FALSE(hub.AnyVisible(quiet));
    hub.DispatchEvents();
    EXPECT_FALSE(hub.AnyVisible(both));
}

TEST(EventHub, NeverSentTypeHasNoEventsAndTakesAnIdOnFirstTouch) {
    // Other event types may have taken ids already, so the check is relative to the counter. It
    // needs NeverSent to be untouched so far in this process; the gate test further down sends one
    // and must run later.
    const int before = EventIdCounter::Counter;
    EventHub hub;
    EXPECT_FALSE(hub.HasEvent<NeverSent>());
    EXPECT_EQ(EventId<NeverSent>::id(), before);
    EXPECT_EQ(EventIdCounter::Counter, before + 1);
}

TEST(EventHubWorldMapping, OneHubPerWorldAndASecondAddChangesNothing) {
    EventHubWorldMapping::ClearWorldMapping();
    World world("Board");
    EXPECT_THROW(EventHubWorldMapping::GetEventHub(world), std::logic_error);
    EventHubWorldMapping::AddWorld(world);
    EventHub* hub = &EventHubWorldMapping::GetEventHub(world);
    // Left waiting across the second AddWorld: a replaced hub would lose it, and the check after
    // the dispatch would fail.
    SendEvent(world, Sent{.n = 5});
    EventHubWorldMapping::AddWorld(world);  // logs "Board already have eventhub"
    EXPECT_EQ(&WorldExtensions::EventHub(world), hub);
    hub->DispatchEvents();
    EXPECT_TRUE(HasEvent<Sent>(world)) << "the second add did not replace the hub";
    EventHubWorldMapping::ClearWorldMapping();
}

// The passes skip a system that runs only on some event types on every frame without one of them
// visible, and call it on the frame after one was sent, in its place among the others.
TEST(EventHub, ASystemThatRunsOnlyOnItsEventsIsCalledOnTheirVisibleFramesOnly) {
    World world("Gate");
    EventSystemPlugin plugin;
    plugin.Initialize(world);
    int frame = 0;
    std::vector<std::string> calls;
    struct Sender : engine::ecs::ISystem {
        int* frame = nullptr;
        void OnUpdate(float) override {
            if (*frame == 1) SendEvent(*World, Sent{});
            if (*frame == 3) SendEvent(*World, Quiet{});
            // This type is not among those the gated recorder names, so frame 6 must pass without
            // a gated call.
            if (*frame == 5) SendEvent(*World, NeverSent{});
        }
    };
    struct Recorder : engine::ecs::ISystem {
        std::vector<std::string>* calls = nullptr;
        int* frame = nullptr;
        std::string name;
        bool gated = false;
        void OnAwake() override {
            if (gated) RunOnlyOnEvents<Sent, Quiet>(*this);
        }
        void OnUpdate(float) override { calls->push_back(name + std::to_string(*frame)); }
    };
    auto group = world.CreateSystemsGroup();
    group->Add<Sender>().frame = &frame;
    auto& gated = group->Add<Recorder>();
    gated.calls = &calls;
    gated.frame = &frame;
    gated.name = "gated";
    // Has to be set before the group joins the world, because OnAwake reads it to decide whether
    // to register the gate.
    gated.gated = true;
    auto& every = group->Add<Recorder>();
    every.calls = &calls;
    every.frame = &frame;
    every.name = "every";
    world.AddSystemsGroup(0, std::move(group));

    for (frame = 0; frame < 7; ++frame) {
        world.Update(0.02f);
        world.LateUpdate(0.02f);
    }
    // Sends on frames 1 and 3 show up as gated calls on 2 and 4, ahead of "every" because that
    // recorder was added second.
    EXPECT_EQ(calls, (std::vector<std::string>{"every0", "every1", "gated2", "every2", "every3", "gated4",
                                               "every4", "every5", "every6"}));
}
