#include "framework/events/EventHub.h"

#include "engine/core/Log.h"

namespace Zelvo::Ecs::EventSystem {

void EventHub::DispatchEvents() {
    for (int id = 0; id < MaxNumberOfEvents; ++id) {
        if (!events[id]) continue;
        events[id].swap(waitingEvents[id]);
        waitingEvents[id]->Clear();
    }
}

void EventHubWorldMapping::AddWorld(engine::ecs::World& world) {
    if (world.context().Find<EventHub>()) {
        engine::Log::Error("{} already has an event hub", world.friendlyName());
        return;
    }
    world.context().Emplace<EventHub>();
}

EventHub& EventHubWorldMapping::GetEventHub(const engine::ecs::World& world) {
    if (EventHub* hub = world.context().Find<EventHub>()) return *hub;
    throw std::logic_error("world '" + world.friendlyName() + "' has no event hub");
}

void EventHubWorldMapping::RemoveWorld(const engine::ecs::World& world) {
    world.context().Erase<EventHub>();
}

void EventSystemPlugin::AddPlugin() {
    engine::ecs::World::AddWorldPlugin(std::make_unique<EventSystemPlugin>());
}

void EventSystemPlugin::Initialize(engine::ecs::World& world) {
    EventHubWorldMapping::AddWorld(world);
    auto group = world.CreateSystemsGroup();
    group->Add<EventCleanupSystem>();
    world.AddPluginSystemsGroup(std::move(group));
}

}  // namespace Zelvo::Ecs::EventSystem
