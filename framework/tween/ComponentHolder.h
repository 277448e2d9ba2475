#pragma once
// End actions: what a tween does to its entity when it ends. Each attached action points back at
// the one attached before it, so the chain runs from the last attached to the first.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/ecs/World.h"

namespace Zelvo::Ecs::Tween {

enum class HolderType : int32_t { Add = 0, Remove = 1, Set = 2 };

class IComponentHolder {
  public:
    virtual ~IComponentHolder() = default;

    virtual Tween::HolderType HolderType() const = 0;
    bool HasParent = false;
    std::shared_ptr<IComponentHolder> Parent;

    virtual void RemoveAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) = 0;
    virtual void AddAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) = 0;
    virtual void SetAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) = 0;

    // This action, then the parent's, then its parent's...
    void Apply(engine::ecs::World& world, engine::ecs::Entity entity) {
        for (IComponentHolder* holder = this; holder != nullptr;
             holder = holder->HasParent ? holder->Parent.get() : nullptr) {
            holder->ApplyOwn(world, entity);
        }
    }

  private:
    void ApplyOwn(engine::ecs::World& world, engine::ecs::Entity entity) {
        switch (HolderType()) {
            case Tween::HolderType::Add:
                AddAllComponent(world, entity);
                return;
            case Tween::HolderType::Remove:
                RemoveAllComponent(world, entity);
                return;
            case Tween::HolderType::Set:
                SetAllComponent(world, entity);
                return;
        }
        throw std::out_of_range("holder type is outside HolderType");
    }
};

template <class T>
class ComponentTypeHolder final : public IComponentHolder {
  public:
    explicit ComponentTypeHolder(Tween::HolderType holderType) : _holderType(holderType) {}
    ComponentTypeHolder(Tween::HolderType holderType, T value)
        : setComponent(std::move(value)), _holderType(holderType) {}

    T setComponent{};

    Tween::HolderType HolderType() const override { return _holderType; }

    void SetParent(std::shared_ptr<IComponentHolder> componentHolder) {
        Parent = std::move(componentHolder);
        HasParent = true;
    }

    void RemoveAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) override {
        world.Remove<T>(entity);
    }
    // Adding a component the entity already has keeps its value, as adding twice is not an error
    // for an end action.
    void AddAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) override {
        if (!world.Has<T>(entity)) world.Set<T>(entity, T{});
    }
    void SetAllComponent(engine::ecs::World& world, engine::ecs::Entity entity) override {
        world.Set<T>(entity, setComponent);
    }

  private:
    Tween::HolderType _holderType;
};

}  // namespace Zelvo::Ecs::Tween
