#include "game/flow/LevelSystem.h"

#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "framework/levels/LoadingUI.h"
#include "framework/query/Query.h"
#include "game/types/BoardEvents.h"
#include "game/core/LevelData.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"

using Zelvo::Ecs::QueryExtensions;
using namespace Zelvo::Ecs::EventSystem;

const char* ToString(LevelState state) {
    switch (state) {
        case LevelState::NotStarted:
            return "NotStarted";
        case LevelState::Started:
            return "Started";
        case LevelState::Finish:
            return "Finish";
        case LevelState::Paused:
            return "Paused";
        case LevelState::Freeze:
            return "Freeze";
        case LevelState::RoadMap:
            return "RoadMap";
    }
    return "Unknown";
}

namespace Game::ManagerSystem {

Zelvo::LevelLoadedCallback LevelSystem::LoadedCallback() {
    return [this, alive = _alive] {
        if (*alive) LevelLoadComplete();
    };
}

void LevelSystem::OnAwake() {
    if (!LevelData::showRoadMap) {
        LoadLevel();
        return;
    }
    _levelDatabase->RoadMapUI.Load(0, LoadedCallback());
    LevelData::nextLevelType = LevelType::RoadMap;
    LevelData::levelStateCount = 0;
    LevelData::levelIndex = _dataManager->GameData.level;
    engine::ecs::Entity e = World->CreateEntity();
    World->Set(e,
               LevelDataComponent{&_levelDatabase->RoadMapUI, LevelData::levelIndex, 0, LevelType::RoadMap});
    World->Set(e, LevelStateComponent{LevelState::RoadMap});
}

void LevelSystem::LoadLevel() {
    const int stage = LevelData::levelStateIndex;
    Zelvo::SceneLevel& level = _levelDatabase->GetNormalLevel(_dataManager->GameData.level);
    level.Load(stage, LoadedCallback());
    engine::ecs::Entity e = World->CreateEntity();
    LevelData::nextLevelType = LevelType::Normal;
    LevelData::levelIndex = _dataManager->GameData.level;
    LevelData::levelStateCount = static_cast<int>(level.levelScenes.size());
    World->Set(e, LevelDataComponent{&level, LevelData::levelIndex, 0, LevelType::Normal});
    World->Set(e, LevelStateComponent{LevelState::NotStarted});
}

void LevelSystem::LevelLoadComplete() {
    SendEvent(*World, LevelLoadedEvent{.level = _dataManager->GameData.level});
}

void LevelSystem::Dispose() {
    *_alive = false;
}

void LevelSystem::EndLevel(Zelvo::SceneLevel* currentLevel) {
    if (currentLevel) currentLevel->Dispose();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    auto reload = scenes->ReloadActiveScene();
    if (_levelDatabase->loadingScreenOpen && LevelData::levelStateIndex == 0 &&
        !_prefabHolder->loadingUIPrefab.empty())
        Zelvo::LoadingUI::Show(_prefabHolder->loadingUIPrefab, reload);
    World->CanUpdate = false;
}

void LevelSystem::OnUpdate(float) {
    const LevelDataComponent levelData =
        World->Get<LevelDataComponent>(QueryExtensions::First(_levelDataQuery));
    LevelState& state = World->Get<LevelStateComponent>(QueryExtensions::First(_levelStateQuery)).levelState;

    for (size_t i = 0; i < ListenEvent<LevelRestartEvent>(*World).size(); ++i) {
        LevelData::nextLevelType = levelData.levelType;
        LevelData::levelIndex = levelData.level;
        LevelData::levelStateIndex = 0;
        SendEvent(*World, LevelEndEvent{});
    }
    if (HasEvent<LevelStartedEvent>(*World)) state = LevelState::Started;
    for (size_t i = 0; i < ListenEvent<LevelSuccessEvent>(*World).size(); ++i) {
        if (levelData.levelType == LevelType::Normal) _dataManager->LevelUp();
        state = LevelState::Finish;
    }
    if (HasEvent<LevelFailEvent>(*World)) state = LevelState::Finish;
    if (HasEvent<LevelPauseEvent>(*World)) state = LevelState::Paused;
    if (HasEvent<LevelFreezeEvent>(*World)) state = LevelState::Freeze;
    for (size_t i = 0; i < ListenEvent<LevelEndEvent>(*World).size(); ++i) EndLevel(levelData.currentLevel);
    if (HasEvent<BoostTimeEvent>(*World) || HasEvent<BoostMoveEvent>(*World) ||
        HasEvent<GoldClaimUiClosedEvent>(*World))
        state = LevelState::Started;
    if (_inputData->mouseButtonDown && !_inputData->IsOnUI() && state == LevelState::NotStarted)
        SendEvent(*World, LevelStartedEvent{});
}

}  // namespace Game::ManagerSystem
