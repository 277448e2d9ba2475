/*
 * Swaps the event lists at the end of a frame and keeps one hub per world. The plugin creates the
 * hub along with the cleanup system that later triggers the swap.
 */
#include "framework/events/EventHub.h"

#include <spdlog/spdlog.h>

namespace Zelvo::Ecs::EventSystem {

void EventHub::DispatchEvents() {
    for (int id = 0; id < MaxNumberOfEvents; ++id) {
        // Both lists of a slot are created together, so one check covers the pair.
        if (!events[id]) continue;
        // Only the pointers change places. A reference obtained from ListenEvent therefore points
        // at the list cleared next and must not be kept past this call.
        events[id].swap(waitingEvents[id]);
        waitingEvents[id]->Clear();
    }
}

std::map<const engine::ecs::World*, std::unique_ptr<EventHub>>& EventHubWorldMapping::Mapping() {
    static std::map<const engine::ecs::World*, std::unique_ptr<EventHub>> mapping;
    return mapping;
}

void EventHubWorldMapping::AddWorld(engine::ecs::World& world) {
    auto& mapping = Mapping();
    if (mapping.count(&world)) {
        spdlog::error("{} already have eventhub", world.friendlyName());
        return;
    }
    mapping.emplace(&world, std::make_unique<EventHub>());
}

EventHub& EventHubWorldMapping::GetEventHub(const engine::ecs::World& world) {
    auto& mapping = Mapping();
    auto it = mapping.find(&world);
    if (it == mapping.end()) throw std::logic_error("world '" + world.friendlyName() + "' has no event hub");
    return *it->second;
}

void EventHubWorldMapping::RemoveWorld(const engine::ecs::World& world) {
    Mapping().erase(&world);
}

void EventHubWorldMapping::ClearWorldMapping() {
    Mapping().clear();
}

void EventSystemPlugin::AddPlugin() {
    engine::ecs::World::AddWorldPlugin(std::make_unique<EventSystemPlugin>());
}

void EventSystemPlugin::Initialize(engine::ecs::World& world) {
    // The hub comes first: the cleanup system looks it up on each update, and the lookup throws
    // when there is none.
    EventHubWorldMapping::AddWorld(world);
    auto group = world.CreateSystemsGroup();
    group->Add<EventCleanupSystem>();
    world.AddPluginSystemsGroup(std::move(group));
}

}  // namespace Zelvo::Ecs::EventSystem
