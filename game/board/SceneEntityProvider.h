#pragma once
// Entities for board objects. A board provider gives its object an entity carrying the provider's
// component and the object's engine references (transform, sprite renderer, collider, rigid body);
// an add-on provider puts a further component on the entity of the object's board provider, so
// that one object is one entity however many providers it has.

#include "engine/scene/EntityProvider.h"

namespace board {

// Engine references every board entity carries: its transform, and its sprite renderer, collider
// and rigid body when the object has them.
void AttachEngineRefs(engine::GameObject& object, engine::ecs::World& world, engine::ecs::Entity entity);

// What code holding only a scene object asks for its entity.
class EntityOwner {
  public:
    virtual ~EntityOwner() = default;
    // Null entity and world while the object has none.
    virtual engine::ecs::Entity OwnedEntity() const = 0;
    virtual engine::ecs::World* OwnedWorld() const = 0;
};

// The entity of an object's board provider, or null.
EntityOwner* FindEntityOwner(const engine::GameObject* object);

template <class T>
class BoardProvider : public engine::EntityProvider<T>, public EntityOwner {
  public:
    engine::ecs::Entity OwnedEntity() const override {
        return this->HasEntity() ? this->entity() : engine::ecs::Entity{};
    }
    engine::ecs::World* OwnedWorld() const override { return this->world(); }

  protected:
    void OnEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) override {
        AttachEngineRefs(*this->gameObject(), world, entity);
        OnBoardEntityCreated(world, entity);
    }
    virtual void OnBoardEntityCreated(engine::ecs::World&, engine::ecs::Entity) {}
};

// Must come after the object's board provider in the object's component list.
template <class T>
class AddOnProvider : public engine::Component {
  public:
    T value{};

    template <class V>
    void Visit(V& v) {
        if constexpr (engine::Visitable<T>) value.Visit(v);
    }
    void OnEnable() override {
        EntityOwner* owner = FindEntityOwner(gameObject());
        if (!owner || !owner->OwnedWorld()) return;
        owner->OwnedWorld()->Set<T>(owner->OwnedEntity(), value);
    }
    void OnDisable() override {
        EntityOwner* owner = FindEntityOwner(gameObject());
        if (owner && owner->OwnedWorld()) owner->OwnedWorld()->Remove<T>(owner->OwnedEntity());
    }
};

}  // namespace board

// The mark of a plain board object's entity (a screw's image, its slot images, a shadow).
struct SceneEntityComponent {};

// Gives a plain scene object an entity so that tweens and systems reach it. Board components point
// at these for their child objects and read the entity when they need it: deactivating the object
// drops the entity and activating it makes a new one.
class SceneEntityProvider : public board::BoardProvider<SceneEntityComponent> {};
