/*
 * Keeps a list of services in each world's context and fills the fields of its systems from it.
 * The first registration makes the list; WorldInject then passes it to the systems of the groups
 * still pending, so services must be registered and systems added before that call. Lookups by
 * GetWorldInjections throw when the list was never made.
 */
#include "framework/ecs/ZelvoInject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Zelvo::Ecs {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free must release it; on failure the mangled
    // name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

WorldInjections& ZelvoInject::Registry(engine::ecs::World& world) {
    if (WorldInjections* found = world.context().Find<WorldInjections>()) return *found;
    return world.context().Emplace<WorldInjections>();
}

const WorldInjections& ZelvoInject::GetWorldInjections(const engine::ecs::World& world) {
    if (const WorldInjections* found = world.context().Find<WorldInjections>()) return *found;
    throw std::logic_error("world '" + world.friendlyName() + "' has no registered services");
}

void ZelvoInject::RemoveWorldInjections(const engine::ecs::World& world) {
    world.context().Erase<WorldInjections>();
}

void ZelvoInject::WorldInject(engine::ecs::World& world) {
    // A world with no services still gets its query fields.
    static const WorldInjections none;
    const WorldInjections* found = world.context().Find<WorldInjections>();
    const WorldInjections& map = found ? *found : none;
    for (engine::ecs::SystemsGroup* group : world.PendingSystemsGroups())
        for (const auto& system : group->systems()) SystemInject(*system, map);
}

void ZelvoInject::SystemInject(engine::ecs::ISystem& system, const WorldInjections& injections) {
    auto* injectable = dynamic_cast<IInjectable*>(&system);
    // Without a world there is nothing to build the system's queries on, so it is skipped, as are
    // systems that are not IInjectable.
    if (!injectable || !system.World) return;
    Injector injector(*system.World, injections, ReadableTypeName(typeid(system)));
    injectable->Inject(injector);
}

}  // namespace Zelvo::Ecs
