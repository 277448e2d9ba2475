/*
 * Links scene objects and entities in both directions: one function puts engine references on the
 * entity, the other finds the provider that owns an object's entity.
 */
#include "game/board/SceneEntityProvider.h"

#include "engine/ecs/EngineRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace board {

void AttachEngineRefs(engine::GameObject& object, engine::ecs::World& world, engine::ecs::Entity entity) {
    using engine::ecs::EngineRef;
    world.Set(entity, EngineRef<engine::Transform>{object.transform()});
    // An absent part gets no reference at all, so queries asking for that reference pass the
    // entity by.
    if (auto* sprite = object.GetComponent<engine::render::SpriteRenderer>())
        world.Set(entity, EngineRef<engine::render::SpriteRenderer>{sprite});
    if (auto* collider = object.GetComponent<engine::physics::Collider2D>())
        world.Set(entity, EngineRef<engine::physics::Collider2D>{collider});
    if (auto* body = object.GetComponent<engine::physics::Rigidbody2D>())
        world.Set(entity, EngineRef<engine::physics::Rigidbody2D>{body});
}

// The first match in component order wins. AddOnProvider is not an EntityOwner and is never
// returned.
EntityOwner* FindEntityOwner(const engine::GameObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (auto* owner = dynamic_cast<EntityOwner*>(c.get())) return owner;
    return nullptr;
}

}  // namespace board
