/*
 * Keeps the services of each world in a process-wide map and fills system fields from them.
 * WorldInject goes through the groups still pending and gives each system that accepts injection
 * an Injector over its world's services.
 */
#include "framework/ecs/ZelvoInject.h"

namespace Zelvo::Ecs {

std::map<const engine::ecs::World*, WorldInjections>& ZelvoInject::_injections() {
    static std::map<const engine::ecs::World*, WorldInjections> injections;
    return injections;
}

const WorldInjections& ZelvoInject::GetWorldInjections(const engine::ecs::World& world) {
    auto& all = _injections();
    auto it = all.find(&world);
    if (it == all.end())
        throw std::logic_error("world '" + world.friendlyName() + "' has no registered services");
    return it->second;
}

void ZelvoInject::RemoveWorldInjections(const engine::ecs::World& world) {
    _injections().erase(&world);
}

void ZelvoInject::WorldInject(engine::ecs::World& world) {
    // A world with no services still gets its query fields.
    static const WorldInjections none;
    // Uses find rather than indexing, so a world without services does not gain an empty entry.
    auto it = _injections().find(&world);
    const WorldInjections& map = it == _injections().end() ? none : it->second;
    for (engine::ecs::SystemsGroup* group : world.PendingSystemsGroups())
        for (const auto& system : group->systems()) SystemInject(*system, map);
}

void ZelvoInject::SystemInject(engine::ecs::ISystem& system, const WorldInjections& injections) {
    auto* injectable = dynamic_cast<IInjectable*>(&system);
    // Systems that are not injectable, or not yet attached to a world, are skipped without an
    // error.
    if (!injectable || !system.World) return;
    Injector injector(*system.World, injections);
    injectable->Inject(injector);
}

void ZelvoInject::Clear() {
    _injections().clear();
}

}  // namespace Zelvo::Ecs
