/*
 * Turns a physics trigger contact into changes in the entity world: the collider's object is
 * traced to its entity, and the stick or hole component found there decides what follows. Removal
 * is only scheduled, so a flag on the component marks it as handled while the object is still
 * around. The count, the events and the level's freeze happen at first contact, not at removal.
 */
#include "game/board/FallenStickCounterProvider.h"

#include "engine/physics/Collider2D.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "game/core/DestroySystem.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/LevelEventLog.h"
#include "game/types/BoardEvents.h"

using Game::ManagerSystem::DestroyComponent;
namespace Events = Zelvo::Ecs::EventSystem;

namespace {

// A null or already dead entity is skipped, so callers may pass a shadow that was never set or has
// gone.
void DestroyLater(engine::ecs::World& world, engine::ecs::Entity e, float time) {
    if (!e.IsNull() && world.IsAlive(e)) world.Set(e, DestroyComponent{time});
}

// Null when no level entity exists; callers must check.
LevelStateComponent* LevelStateOf(engine::ecs::World& world) {
    const Zelvo::Ecs::Query<LevelStateComponent> levels(world);
    const engine::ecs::Entity level = Zelvo::Ecs::QueryExtensions::FirstOrDefault(levels);
    return level.IsNull() ? nullptr : world.TryGet<LevelStateComponent>(level);
}

}  // namespace

void FallenStickCounterProvider::OnTriggerEnter2D(engine::physics::Collider2D& other) {
    if (other.gameObject()) ObjectEntered(*other.gameObject());
}

void FallenStickCounterProvider::ObjectEntered(engine::GameObject& object) {
    if (!HasEntity()) return;
    engine::ecs::World& world = *this->world();
    board::EntityOwner* owner = board::FindEntityOwner(&object);
    if (!owner || !owner->OwnedWorld()) return;  // not a board object
    const engine::ecs::Entity e = owner->OwnedEntity();

    if (StickComponent* stick = world.TryGet<StickComponent>(e)) {
        if (stick->hasCollidedWithSuccessChecker) return;  // bounced back in
        stick->hasCollidedWithSuccessChecker = true;
        DestroyLater(world, e, kStickRemoveTime);
        DestroyLater(world, stick->shadowObject, kStickRemoveTime);
        world.Get<FallenObjectCounterComponent>(entity()).collidedObjectCount += 1;
        LevelStateComponent* level = LevelStateOf(world);
        if (stick->isGoldItem) {
            Events::SendEvent(world, GoldItemRemovedEvent{});
            LevelEventLog::Note("GoldItemRemovedEvent");
            // Once frozen, later sticks are still counted and removed, but they no longer send
            // StickHasFellEvent. Without a level entity that event is still sent.
            if (level) level->levelState = LevelState::Freeze;
        } else if (!level || level->levelState != LevelState::Freeze) {
            Events::SendEvent(world, StickHasFellEvent{});
        }
    }
    if (HoleInStickComponent* hole = world.TryGet<HoleInStickComponent>(e)) {
        if (hole->hasCollidedWithSuccessChecker) return;
        hole->hasCollidedWithSuccessChecker = true;
        DestroyLater(world, e, kHoleRemoveTime);
        DestroyLater(world, hole->shadowObject, kHoleRemoveTime);
    }
}
