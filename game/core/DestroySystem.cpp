#include "game/core/DestroySystem.h"

#include "engine/ecs/EngineRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::ManagerSystem {

namespace {
// The scene object behind an entity, found through its engine references.
engine::GameObject* SceneObjectOf(engine::ecs::World& world, engine::ecs::Entity entity) {
    if (auto* object = world.TryGet<engine::ecs::EngineRef<engine::GameObject>>(entity); object && *object)
        return object->value;
    if (auto* transform = world.TryGet<engine::ecs::EngineRef<engine::Transform>>(entity);
        transform && *transform)
        return transform->value->gameObject();
    return nullptr;
}
}  // namespace

void DestroySystem::OnAwake() {
    // With no timer running the passes skip the system.
    _destroyQuery.WakeWhenMatching(*this);
}

void DestroySystem::OnUpdate(float deltaTime) {
    // A few timers at most: each is looked at by id, without the walk's run bookkeeping.
    engine::ecs::ComponentStore<DestroyComponent>& timers = World->GetStash<DestroyComponent>();
    _destroyQuery.VisitMatched([&](engine::ecs::Entity entity) {
        DestroyComponent& destroy = timers.At(entity.id);
        destroy.time -= deltaTime;
        if (destroy.time > 0 || World->IsDisposed(entity)) return;
        engine::GameObject* object = SceneObjectOf(*World, entity);
        World->Dispose(entity);
        // The object (sprite, collider, body) goes with its entity, at the end of this frame.
        if (object) engine::Destroy(object);
    });
}

}  // namespace Game::ManagerSystem
