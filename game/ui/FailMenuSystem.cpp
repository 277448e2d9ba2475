/*
 * Sleeps until a LevelFailEvent arrives, then activates the parent object of the fail menus it
 * finds. Nothing here hides them again; a menu without a parent is skipped.
 */
#include "game/ui/FailMenuSystem.h"

#include "engine/scene/GameObject.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

namespace Game::UI::System {

void FailMenuSystem::OnAwake() {
    Zelvo::Ecs::EventSystem::RunOnlyOnEvents<LevelFailEvent>(*this);
}

void FailMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (Zelvo::Ecs::EventSystem::HasEvent<LevelFailEvent>(world))
        _failMenuQuery.ForEach([&](engine::ecs::Entity, FailMenuComponent& menu) {
            if (menu.parent) menu.parent->SetActive(true);
        });
}

}  // namespace Game::UI::System
