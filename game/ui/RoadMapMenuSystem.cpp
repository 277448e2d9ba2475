/*
 * Fills the road map with four level badges when a level has loaded. The player's level comes from
 * the saved data, the badge template from the prefab holder, and the hard and boss marks from the
 * level database. Each badge is instantiated under the menu's grid and then dressed through its
 * LevelUIObject setters.
 */
#include "game/ui/RoadMapMenuSystem.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"
#include "game/ui/LevelUIObject.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::UI::System {

void RoadMapMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void RoadMapMenuSystem::OnUpdate(float) {
    if (!Events::HasEvent<LevelLoadedEvent>(*World)) return;
    const int current = _dataManager->GameData.level;
    _roadMapMenuQuery.ForEach([&](engine::ecs::Entity, RoadMapMenuComponent& menu) {
        // Only a road map needs the badge template; a level scene has no road-map menu.
        if (_prefabHolder->levelUIObject.empty())
            throw std::runtime_error("prefab_holder.json: levelUIObject names no badge template");
        if (menu.roadBack) menu.roadBack->SetActive(current > 1);
        // Top-down: the two upcoming levels, the current one, the last one played.
        for (int offset : {2, 1, 0, -1}) {
            // For level 5 the loop makes badges 7, 6, 5 and 4; for level 1 it makes 3, 2, 1 and 0.
            engine::GameObject* badgeObject = engine::SceneManager::Current()->Instantiate(
                _prefabHolder->levelUIObject, menu.levelGridParent);
            LevelUIObject* badge = badgeObject ? badgeObject->GetComponent<LevelUIObject>() : nullptr;
            if (!badge) continue;
            const int number = current + offset;
            badge->SetLevelIndex(number);
            if (number <= 0) {
                // Hidden rather than left out, so the grid still gets four children. Leaving the
                // loop here also keeps numbers below 1 away from the level database.
                badge->SetActive(false);
                continue;
            }
            badge->SetAsHardLevel(_levelDatabase->GetNormalLevel(number).hardLevel);
            badge->SetAsBossLevel(_levelDatabase->HasBossLevel(number));
            if (number == current) {
                badge->SetLevelState(MonoObjects::LevelState::current);
                badge->SetScale(kCurrentLevelScale);
            } else {
                badge->SetLevelState(number < current ? MonoObjects::LevelState::previous
                                                      : MonoObjects::LevelState::next);
            }
        }
    });
}

}  // namespace Game::UI::System
