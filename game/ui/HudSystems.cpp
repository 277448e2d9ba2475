/*
 * Shows and hides the parts of the in-level display in response to events. The systems register
 * the events that wake them in OnAwake, then test the hub again in OnUpdate and change their menu
 * objects. Three of them share the booster logic of BoosterAwareSystem: BoostersChanged records
 * which booster events arrived in this update, and FollowBoosters applies those flags, so it must
 * be called second. The in-game menu also writes the level title and builds the stage markers
 * once, on awake.
 */
#include "game/ui/HudSystems.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"
#include "game/ui/HudProviders.h"

namespace Events = Zelvo::Ecs::EventSystem;
using Zelvo::Ecs::QueryExtensions;

namespace Game::UI::System {

// The flags are members because FollowBoosters reads them later in the same update.
// BoosterUsedEvent sets both, since it does not tell here which booster was used.
bool BoosterAwareSystem::BoostersChanged() {
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(*World);
    const bool used = hub.HasEvent<BoosterUsedEvent>();
    _screwChanged = used || hub.HasEvent<ScrewRemoveBoosterButtonActive>();
    _stickChanged = used || hub.HasEvent<StickRemoveBoosterButtonActive>();
    return _screwChanged || _stickChanged;
}

// An object is hidden while the matching booster query has an entity and shown once it is empty.
// With neither flag set, its visibility is left alone.
void BoosterAwareSystem::FollowBoosters(engine::GameObject* object) {
    if (!object) return;
    if (_screwChanged) object->SetActive(QueryExtensions::IsEmpty(_screwBoosterQuery));
    if (_stickChanged) object->SetActive(QueryExtensions::IsEmpty(_stickBoosterQuery));
}

void MainMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<BoosterUsedEvent, ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive,
                            LevelSuccessEvent, LevelFailEvent>(*this);
}

void MainMenuSystem::OnUpdate(float) {
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(*World);
    const bool ended = hub.HasEvent<LevelSuccessEvent>() || hub.HasEvent<LevelFailEvent>();
    // BoostersChanged stands on the left so that it runs on every update. Behind a
    // short-circuiting test of the level end it could be skipped, and FollowBoosters would then
    // act on flags from an earlier update.
    if (!BoostersChanged() && !ended) return;
    _mainMenuQuery.ForEach([&](engine::ecs::Entity, MainMenuComponent& menu) {
        FollowBoosters(menu.parent);
        // Comes after FollowBoosters, so the end of the level wins if a booster event in the same
        // update has just shown the menu.
        if (ended && menu.parent) menu.parent->SetActive(false);
    });
}

void InGameMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<BoosterUsedEvent, ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive,
                            LevelStartedEvent, LevelSuccessEvent, LevelFailEvent>(*this);
    // The level entity has to exist by now: the title is written only here, and without the entity
    // it keeps its scene text.
    const engine::ecs::Entity level = QueryExtensions::FirstOrDefault(_levelDataQuery);
    if (level.IsNull()) return;
    const LevelDataComponent& data = World->Get<LevelDataComponent>(level);
    _inGameMenuQuery.ForEach([&](engine::ecs::Entity, InGameMenuComponent& menu) {
        if (data.levelType == LevelType::RoadMap) {
            // The road map has no level to show; the display waits for one.
            if (menu.parent) menu.parent->SetActive(false);
            return;
        }
        // Types other than Challenge and Boss fall back to the plain title: level 4 reads
        // "Challenge 4", "Boss 4" or "Level 4".
        const char* title = data.levelType == LevelType::Challenge ? "Challenge "
                            : data.levelType == LevelType::Boss    ? "Boss "
                                                                   : "Level ";
        if (menu.levelText) menu.levelText->text = title + std::to_string(data.level);
        // A level with a single stage gets no markers.
        if (data.levelType == LevelType::Normal && LevelData::levelStateCount >= 2) BuildStageMarkers(menu);
    });
}

void InGameMenuSystem::BuildStageMarkers(InGameMenuComponent& menu) {
    if (!menu.levelStageParent) return;
    // An empty template name is a setup error and stops here with the file and key named, before
    // any marker is made.
    if (_prefabHolder->levelStateUIObject.empty())
        throw std::runtime_error("prefab_holder.json: levelStateUIObject names no stage marker template");
    const auto completed = engine::render::SpriteLibrary::Find(_prefabHolder->completedLevelStateSprite);
    const auto uncompleted = engine::render::SpriteLibrary::Find(_prefabHolder->uncompletedLevelStateSprite);
    // One row, centred, however many stages.
    if (auto* grid = menu.levelStageParent->GetComponent<engine::ui::GridLayoutGroup>())
        grid->constraintCount = LevelData::levelStateCount;
    for (int i = 0; i < LevelData::levelStateCount; ++i) {
        engine::GameObject* marker = engine::SceneManager::Current()->Instantiate(
            _prefabHolder->levelStateUIObject, menu.levelStageParent);
        auto* stage = marker ? marker->GetComponent<LevelStateUIObject>() : nullptr;
        // A marker without the expected component or image stays in the row with its template
        // look.
        if (!stage || !stage->stateImage) continue;
        // The current stage counts as completed: with 3 stages and index 1, markers 0 and 1 get
        // the completed sprite and marker 2 the other.
        const auto& sprite = LevelData::levelStateIndex >= i ? completed : uncompleted;
        // A sprite that was not found leaves the template's own image in place.
        if (sprite) stage->stateImage->sprite = sprite;
    }
}

void InGameMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    const bool started = hub.HasEvent<LevelStartedEvent>();
    const bool ended = hub.HasEvent<LevelSuccessEvent>() || hub.HasEvent<LevelFailEvent>();
    // BoostersChanged comes first here too, so its flags are fresh whenever FollowBoosters runs
    // below.
    if (!BoostersChanged() && !started && !ended) return;
    _inGameMenuQuery.ForEach([&](engine::ecs::Entity, InGameMenuComponent& menu) {
        if (menu.parent) {
            if (started) menu.parent->SetActive(true);
            // Tested after the start, so a level that starts and ends within one update leaves the
            // display hidden.
            if (ended) menu.parent->SetActive(false);
        }
        // Boosters act on the top area only, while level start and end act on the whole display,
        // so neither overwrites the other's setting.
        FollowBoosters(menu.safeAreaParent);
    });
}

void BoosterPopUpMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<ActivateScrewBoosterPopUpEvent, ActivateStickBoosterPopUpEvent,
                            DeactivateBoosterPopUpEvent>(*this);
}

void BoosterPopUpMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    const bool screw = hub.HasEvent<ActivateScrewBoosterPopUpEvent>();
    const bool stick = hub.HasEvent<ActivateStickBoosterPopUpEvent>();
    const bool done = hub.HasEvent<DeactivateBoosterPopUpEvent>();
    if (!screw && !stick && !done) return;
    _popUpQuery.ForEach([&](engine::ecs::Entity, BoosterPopUpMenuComponent& popUps) {
        if (screw && popUps.screwBoostPopUpParent) popUps.screwBoostPopUpParent->SetActive(true);
        if (stick && popUps.stickBoostPopUpParent) popUps.stickBoostPopUpParent->SetActive(true);
        // Dismissal hides both pop-ups, whichever is open, and runs last, so it also wins over an
        // activation in the same update.
        if (done) {
            if (popUps.screwBoostPopUpParent) popUps.screwBoostPopUpParent->SetActive(false);
            if (popUps.stickBoostPopUpParent) popUps.stickBoostPopUpParent->SetActive(false);
        }
    });
}

void MoneyMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<BoosterUsedEvent, ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive>(
        *this);
}

void MoneyMenuSystem::OnUpdate(float) {
    // This call also refreshes the flags that FollowBoosters uses below; level start and end play
    // no part for the money group.
    if (!BoostersChanged()) return;
    _moneyMenuQuery.ForEach(
        [&](engine::ecs::Entity, MoneyMenuComponent& menu) { FollowBoosters(menu.parent); });
}

}  // namespace Game::UI::System
