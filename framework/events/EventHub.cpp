/*
 * Turns over event lists at the end of a frame and gives each world its hub. The plugin stores the
 * hub in the world's context and adds the cleanup group that calls DispatchEvents.
 */
#include "framework/events/EventHub.h"

#include <bit>

#include "engine/core/Log.h"

namespace Zelvo::Ecs::EventSystem {

void EventHub::DispatchEvents() {
    // A slot in neither mask has both lists empty already.
    for (uint64_t slots = sent_ | visible_; slots != 0; slots &= slots - 1) {
        const int id = std::countr_zero(slots);
        // Swaps pointers, so both lists keep their capacity. With sent_ 0b100 and visible_ 0b001,
        // slot 2 becomes visible and slot 0 is emptied.
        events[id].swap(waitingEvents[id]);
        waitingEvents[id]->Clear();
    }
    visible_ = sent_;
    sent_ = 0;
}

void EventHubWorldMapping::AddWorld(engine::ecs::World& world) {
    if (world.context().Find<EventHub>()) {
        engine::Log::Error("{} already has an event hub", world.friendlyName());
        return;
    }
    world.context().Emplace<EventHub>();
}

void EventHubWorldMapping::NoHub(const engine::ecs::World& world) {
    throw std::logic_error("world '" + world.friendlyName() + "' has no event hub");
}

void EventHubWorldMapping::RemoveWorld(const engine::ecs::World& world) {
    world.context().Erase<EventHub>();
}

void EventSystemPlugin::AddPlugin() {
    engine::ecs::World::AddWorldPlugin(std::make_unique<EventSystemPlugin>());
}

void EventSystemPlugin::Initialize(engine::ecs::World& world) {
    // The hub comes first because EventCleanupSystem looks it up in OnAwake and GetEventHub throws
    // without one.
    EventHubWorldMapping::AddWorld(world);
    auto group = world.CreateSystemsGroup();
    group->Add<EventCleanupSystem>();
    world.AddPluginSystemsGroup(std::move(group));
}

}  // namespace Zelvo::Ecs::EventSystem
