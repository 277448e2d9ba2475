#pragma once
// Per-world service registry and field injection.

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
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

// "Zelvo::DataManager" rather than the compiler's mangled name, for messages.
std::string ReadableTypeName(const std::type_info& type);

// Walks one system's fields (see IInjectable::Inject). Service fields get the first registered
// service assignable to their type; empty query fields get a query on the system's world. A
// service field that nothing registered fills is an error naming the system and the field, found
// at start-up rather than as a null pointer in the middle of a level.
class Injector {
  public:
    Injector(engine::ecs::World& world, const WorldInjections& injections,
             std::string systemName = "a system")
        : world_(world), injections_(injections), systemName_(std::move(systemName)) {}

    template <class T>
    void operator()(const char* fieldName, T*& field) {
        for (const Injection& i : injections_) {
            if (T* match = dynamic_cast<T*>(i.object)) {
                field = match;
                return;
            }
        }
        if (!field)
            throw std::logic_error(systemName_ + ": no registered service fills the field " + fieldName +
                                   " (" + ReadableTypeName(typeid(T)) + ")");
    }
    template <class Q>
    requires std::is_base_of_v<IQuery, Q>
    void operator()(const char* fieldName, Q& query) {
        (void)fieldName;
        if (!query.IsBuilt()) query = Q(world_);
    }
    // The same without the field's name: a missing service is named by its type only.
    template <class T>
    void operator()(T*& field) {
        (*this)("of type", field);
    }
    template <class Q>
    requires std::is_base_of_v<IQuery, Q>
    void operator()(Q& query) { (*this)("", query); }

  private:
    engine::ecs::World& world_;
    const WorldInjections& injections_;
    std::string systemName_;
};

// A system whose fields the injector fills. List every injected field once, in declaration order,
// with its name for the start-up error:
//   void Inject(Injector& in) override { in("_dataManager", _dataManager); in("_stickQuery", _stickQuery); }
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
        WorldInjections& map = Registry(world);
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
    // Each world keeps its services in its own context, so there is nothing process-wide to empty.
    static void Clear() {}

  private:
    static WorldInjections& Registry(engine::ecs::World& world);
};

}  // namespace Zelvo::Ecs
