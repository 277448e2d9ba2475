#pragma once
// Per-world service registry and field injection.

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "framework/query/Query.h"

namespace Zelvo::Ecs {

// Base of every registered service, so that injection can ask whether a service is assignable
// to a field's declared type (a base class or interface of the service).
class Injectable {
  public:
    virtual ~Injectable() = default;
};

// One registered service: its exact run-time type and the object.
struct Injection {
    std::type_index type;
    Injectable* object;
};
using WorldInjections = std::vector<Injection>;  // registration order

// Walks one system's fields (see IInjectable::Inject). Service fields get the first registered
// service assignable to their type; empty query fields get a query on the system's world;
// a field with no match is left as it is.
class Injector {
  public:
    Injector(engine::ecs::World& world, const WorldInjections& injections)
        : world_(world), injections_(injections) {}

    template <class T>
    void operator()(T*& field) {
        for (const Injection& i : injections_) {
            if (T* match = dynamic_cast<T*>(i.object)) {
                field = match;
                return;
            }
        }
    }
    template <class Q>
    requires std::is_base_of_v<IQuery, Q>
    void operator()(Q& query) {
        if (!query.IsBuilt()) query = Q(world_);
    }

  private:
    engine::ecs::World& world_;
    const WorldInjections& injections_;
};

// A system whose fields the injector fills. List every injected field once, in declaration order:
//   void Inject(Injector& in) override { in(_dataManager); in(_setting); in(_stickQuery); }
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& in) { (void)in; }
};

// The four kinds of game system.
class UpdateSystem : public engine::ecs::ISystem, public IInjectable {};
class FixedSystem : public engine::ecs::IPhysicsStepSystem, public IInjectable {};
class LateSystem : public engine::ecs::IAfterFrameSystem, public IInjectable {};
class CleanupSystem : public engine::ecs::ICleanupSystem, public IInjectable {};

class ZelvoInject {
  public:
    // A second object of the same run-time type for the same world is an error.
    template <class T>
    static void AddInjection(T* o, engine::ecs::World& world) {
        static_assert(std::is_base_of_v<Injectable, T>, "services derive from Zelvo::Ecs::Injectable");
        if (!o) throw std::invalid_argument("AddInjection: null service");
        WorldInjections& map = _injections()[&world];
        const std::type_index type(typeid(*o));
        for (const Injection& i : map)
            if (i.type == type)
                throw std::logic_error(std::string("AddInjection: a service of type ") + type.name() +
                                       " is already registered for this world");
        map.push_back({type, o});
    }

    // Exactly the type T: a lookup by a base type of a registered object fails.
    template <class T>
    static T& GetInjection(const engine::ecs::World& world) {
        const WorldInjections& map = GetWorldInjections(world);
        for (const Injection& i : map)
            if (i.type == std::type_index(typeid(T))) return *dynamic_cast<T*>(i.object);
        throw std::logic_error(std::string("GetInjection: no service of type ") + typeid(T).name() +
                               " is registered for this world");
    }

    static const WorldInjections& GetWorldInjections(const engine::ecs::World& world);
    static void RemoveWorldInjections(const engine::ecs::World& world);
    // Injects every system of every group registered in the world but not yet started.
    static void WorldInject(engine::ecs::World& world);
    static void SystemInject(engine::ecs::ISystem& system, const WorldInjections& injections);
    static void Clear();

  private:
    static std::map<const engine::ecs::World*, WorldInjections>& _injections();
};

}  // namespace Zelvo::Ecs
