/*
 * Makes the continue button send a level end event with a delay of zero, then clears the static
 * road map flag, even if there is no default world.
 */
#include "game/ui/RoadMapUIProvider.h"

#include "engine/ui/Button.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/types/LevelEvents.h"

void RoadMapUIProvider::Start() {
    if (continueButton) continueButton->AddListener([this] { ContinueButton(); });
}

void RoadMapUIProvider::ContinueButton() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Zelvo::Ecs::EventSystem::SendEvent(*world, DelayedLevelEndEvent{{}, 0.0f});
    LevelData::showRoadMap = false;
}
