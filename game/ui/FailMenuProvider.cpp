/*
 * Wires the retry button, if one is bound, to send LevelEndEvent into the default world; without a
 * world the press does nothing.
 */
#include "game/ui/FailMenuProvider.h"

#include "engine/ui/Button.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

void FailMenuProvider::Start() {
    LateEntityProvider::Start();
    if (tryAgainButton) tryAgainButton->AddListener([this] { TryAgain(); });
}

void FailMenuProvider::TryAgain() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Zelvo::Ecs::EventSystem::SendEvent(*world, LevelEndEvent{});
}
