#pragma once
// A scene component that gives its object an entity in the default ECS world while it is enabled:
// on enable it creates the entity and sets `value` on it; on disable or destroy the entity goes.
// Scene files see T's own fields as the provider's fields.
//
//     class ScrewProvider : public engine::EntityProvider<ScrewComponent> {
//         void OnEntityCreated(engine::ecs::World& w, engine::ecs::Entity e) override {
//             w.Set(e, engine::ecs::EngineRef<engine::Transform>{transform()});
//         }
//     };

#include "engine/core/JsonVisit.h"
#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class EntityProvider : public Component {
  public:
    T value{};

    template <class V>
    void Visit(V& v) {
        if constexpr (Visitable<T>) value.Visit(v);
    }

    ecs::Entity entity() const { return _entity; }
    // The world holding the entity, null while there is none.
    ecs::World* world() const { return HasEntity() ? _world : nullptr; }
    bool HasEntity() const {
        // A later world can reuse a dead one's address, so the serial tells them apart.
        const ecs::World* current = ecs::World::Default();
        return _world && _world == current && current->serial() == _worldSerial && !_entity.IsNull() &&
               !_world->IsDisposed(_entity);
    }

    void OnEnable() override {
        ecs::World* w = ecs::World::Default();
        if (!w) return;  // no world yet: the object stays a plain scene object
        _world = w;
        _worldSerial = w->serial();
        _entity = w->CreateEntity();
        w->Set<T>(_entity, value);
        OnEntityCreated(*w, _entity);
    }

    void OnDisable() override {
        // The world may be gone already (a scene ending after its world stopped); only the
        // default world that created the entity is touched.
        if (HasEntity()) _world->Dispose(_entity);
        _world = nullptr;
        _entity = {};
    }

  protected:
    // Adds further components (engine references, tags) right after the entity is made.
    virtual void OnEntityCreated(ecs::World& /*world*/, ecs::Entity /*entity*/) {}

  private:
    ecs::World* _world = nullptr;
    uint64_t _worldSerial = 0;
    ecs::Entity _entity{};
};

}  // namespace engine
