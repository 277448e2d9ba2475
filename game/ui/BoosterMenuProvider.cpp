/*
 * Turns clicks on the booster bar into events on the default world. A booster's start button and
 * its cancel button call the same handler and send the same event, so the receiver has to tell
 * arming from putting away by its own state.
 */
#include "game/ui/BoosterMenuProvider.h"

#include "engine/ui/Button.h"
#include "framework/events/EventHub.h"
#include "game/types/MenuEvents.h"

void BoosterMenuProvider::Start() {
    LateEntityProvider::Start();
    if (removeScrewBoosterButton) removeScrewBoosterButton->AddListener([this] { RemoveScrewBooster(); });
    if (removeStickBoosterButton) removeStickBoosterButton->AddListener([this] { RemoveStickBooster(); });
    if (removeScrewBoosterCancelButton)
        removeScrewBoosterCancelButton->AddListener([this] { RemoveScrewBooster(); });
    if (removeStickBoosterCancelButton)
        removeStickBoosterCancelButton->AddListener([this] { RemoveStickBooster(); });
}

void BoosterMenuProvider::RemoveScrewBooster() {
    // With no default world the click is dropped.
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Zelvo::Ecs::EventSystem::SendEvent(*world, ScrewRemoveBoosterButtonActive{});
}

void BoosterMenuProvider::RemoveStickBooster() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Zelvo::Ecs::EventSystem::SendEvent(*world, StickRemoveBoosterButtonActive{});
}
