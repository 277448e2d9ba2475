#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ecs/ComponentStore.h"

namespace engine::ecs {

// Upper bound on distinct component types in one program; the game uses well under half.
inline constexpr int kMaxComponentTypes = 256;
using ComponentMask = std::bitset<kMaxComponentTypes>;

// A generation-checked handle. Generation 0 is never handed out, so a default Entity is "no entity".
struct Entity {
    uint32_t id = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const Entity&) const = default;
};

namespace detail {
using StoreFactory = std::unique_ptr<IComponentStore> (*)();
// Takes the next id for a type whose store `make` creates.
int NextComponentTypeId(StoreFactory make);
// How many ids are taken, and the store factory of each: worlds make their stores ahead with them.
int ComponentTypeCount();
StoreFactory StoreFactoryOf(int typeId);

template <class T>
std::unique_ptr<IComponentStore> MakeStore() {
    return std::make_unique<ComponentStore<T>>();
}
}  // namespace detail

// Process-wide id of a component type, taken the first time the type is used.
template <class T>
int ComponentTypeId() {
    static const int id = detail::NextComponentTypeId(&detail::MakeStore<T>);
    return id;
}

}  // namespace engine::ecs

template <>
struct std::hash<engine::ecs::Entity> {
    size_t operator()(const engine::ecs::Entity& e) const noexcept {
        return (static_cast<size_t>(e.generation) << 32) ^ e.id;
    }
};
