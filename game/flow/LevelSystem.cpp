/*
 * Chooses between a normal level, a boss or challenge and the road map at wake-up, loads the
 * choice and creates one entity holding its data and state. OnUpdate then turns visible events
 * into state changes, saved progress and, on an end event, a reload of the active scene. The
 * static LevelData fields carry the choice across that reload: OnUpdate sets them before it
 * handles end events, and the next OnAwake reads them. The scene-loaded callback announces the
 * level and starts the countdown for reading the following scene ahead.
 */
#include "game/flow/LevelSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "framework/levels/LoadingUI.h"
#include "framework/query/Query.h"
#include "game/core/LevelData.h"
#include "game/flow/ChallengeEvents.h"
#include "game/types/BoardEvents.h"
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

// The flag is captured as a copy of the shared pointer, so it stays readable after the system is
// gone, and the system itself is touched only while the flag is true.
Zelvo::LevelLoadedCallback LevelSystem::LoadedCallback() {
    return [this, alive = _alive] {
        if (*alive) LevelLoadComplete();
    };
}

void LevelSystem::OnAwake() {
    // Without a press, a level event or a read-ahead counting down there is nothing to do: the
    // passes skip the system on such frames.
    const EventHub& hub = WorldExtensions::EventHub(*World);
    // The same event list is repeated in OnUpdate for a mask still at zero. An event handled there
    // has to be in both lists, or a frame with that event alone returns early.
    _eventMask = hub.MaskOf<LevelRestartEvent, LevelStartedEvent, LevelSuccessEvent, LevelFailEvent,
                            LevelPauseEvent, ChallengeLevelClosedEvent, LevelFreezeEvent, LevelEndEvent,
                            BoostTimeEvent, BoostMoveEvent, GoldClaimUiClosedEvent>();
    _inputData->WakeOnPress(*this);
    AlsoRunWhen(hub.VisibleTypes(), _eventMask);
    AlsoRunWhen(&_readAheadIn, ~uint64_t{0});

    const bool special =
        LevelData::nextLevelType == LevelType::Boss || LevelData::nextLevelType == LevelType::Challenge;
    // The flag keeps the value computed before the load attempt. After a failed load it is still
    // true, so the normal branch is skipped and control falls through to the road map.
    if (special && LoadSpecialLevel()) return;
    if (!special && !LevelData::showRoadMap) {
        LoadLevel();
        return;
    }
    LoadRoadMap();
}

void LevelSystem::LoadRoadMap() {
    _levelDatabase->RoadMapUI.Load(0, LoadedCallback());
    LevelData::nextLevelType = LevelType::RoadMap;
    LevelData::levelStateCount = 0;
    LevelData::levelIndex = _dataManager->GameData.level;
    engine::ecs::Entity e = World->CreateEntity();
    World->Set(e,
               LevelDataComponent{&_levelDatabase->RoadMapUI, LevelData::levelIndex, 0, LevelType::RoadMap});
    // While the state stays RoadMap, a press sends no LevelStartedEvent, as OnUpdate asks for
    // NotStarted.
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
    // The stage that follows this one, or the next level's first: read ahead once this one stands.
    if (static_cast<size_t>(stage) + 1 < level.levelScenes.size()) {
        // With three scenes, stage 1 reads index 2 ahead; stage 2 has no successor, so the first
        // scene of the next level is taken if it has one.
        _nextScene = level.levelScenes[static_cast<size_t>(stage) + 1].sceneName;
    } else {
        const Zelvo::SceneLevel& next = _levelDatabase->GetNormalLevel(_dataManager->GameData.level + 1);
        if (!next.levelScenes.empty()) _nextScene = next.levelScenes.front().sceneName;
    }
}

bool LevelSystem::LoadSpecialLevel() {
    const int index = LevelData::levelIndex;
    const bool boss = LevelData::nextLevelType == LevelType::Boss;
    const size_t count =
        boss ? _levelDatabase->bossLevelList.size() : _levelDatabase->challengeLevelList.size();
    // The lower bound is tested first, so a zero or negative index never reaches the unsigned
    // cast. With 4 records, 1 to 4 pass and become positions 0 to 3.
    if (index < 1 || static_cast<size_t>(index) > count) {
        engine::Log::Warning("no {} level {} in the catalogue: showing the road map",
                             boss ? "boss" : "challenge", index);
        ReturnToRoadMap();
        return false;
    }
    const size_t position = static_cast<size_t>(index - 1);
    if (boss)
        _specialLevel.Set(_levelDatabase->bossLevelList[position], index);
    else
        _specialLevel.Set(_levelDatabase->challengeLevelList[position], index);
    LevelData::levelStateIndex = 0;
    LevelData::levelStateCount = 1;
    _specialLevel.Load(0, LoadedCallback());
    engine::ecs::Entity e = World->CreateEntity();
    World->Set(e, LevelDataComponent{&_specialLevel, index, 0, LevelData::nextLevelType});
    World->Set(e, LevelStateComponent{LevelState::NotStarted});
    return true;
}

void LevelSystem::ReturnToRoadMap() {
    LevelData::nextLevelType = LevelType::RoadMap;
    LevelData::levelStateIndex = 0;
    LevelData::showRoadMap = true;
}

void LevelSystem::StoreChallengeWon(const std::string& sceneName) {
    int used = 0;
    _moveCountQuery.ForEach(
        [&](engine::ecs::Entity, MoveCountComponent& counter) { used = counter.usedMoveCount; });
    Zelvo::LevelStateHolder holder;
    const bool known = _dataManager->GetChallengeLevelState(sceneName, holder);
    holder.levelName = sceneName;
    // A stored best of 0 counts as no record. With a best of 8, a win in 10 moves keeps 8 and a
    // win in 6 stores 6.
    const bool keepBest = holder.bestMoveCount > 0 && holder.bestMoveCount <= used;
    holder.levelState = Zelvo::LevelStates::Success;
    if (!keepBest) holder.bestMoveCount = used;
    if (known)
        _dataManager->UpdateChallengeLevelState(holder);
    else
        _dataManager->AddChallengeLevelState(holder);
}

void LevelSystem::StoreChallengeLost(const std::string& sceneName) {
    Zelvo::LevelStateHolder holder;
    const bool known = _dataManager->GetChallengeLevelState(sceneName, holder);
    if (holder.levelState == Zelvo::LevelStates::Success) return;
    holder = Zelvo::LevelStateHolder{sceneName, Zelvo::LevelStates::Fail, 0, 0};
    if (known)
        _dataManager->UpdateChallengeLevelState(holder);
    else
        _dataManager->AddChallengeLevelState(holder);
}

void LevelSystem::LevelLoadComplete() {
    SendEvent(*World, LevelLoadedEvent{.level = _dataManager->GameData.level});
    // The next scene's name is set only by LoadLevel, so the road map and special levels start no
    // countdown.
    if (!_nextScene.empty()) _readAheadIn = kReadAheadFrames;
}

void LevelSystem::Dispose() {
    *_alive = false;
}

void LevelSystem::EndLevel(Zelvo::SceneLevel* currentLevel) {
    if (currentLevel) currentLevel->Dispose();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    auto reload = scenes->ReloadActiveScene();
    // The loading screen is given the reload's handle and appears only when the stage to be loaded
    // is the first one; going on to a later stage of the same level reloads without it.
    if (_levelDatabase->loadingScreenOpen && LevelData::levelStateIndex == 0 &&
        !_prefabHolder->loadingUIPrefab.empty())
        Zelvo::LoadingUI::Show(_prefabHolder->loadingUIPrefab, reload);
    World->CanUpdate = false;
}

void LevelSystem::OnUpdate(float) {
    // Runs ahead of the early return below, so the countdown advances on frames without events
    // too. Set to 2, it drops to 1 on the first update and prefetches on the second, when it
    // reaches 0.
    if (_readAheadIn > 0 && --_readAheadIn == 0)
        if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->Prefetch(_nextScene);
    const EventHub& hub = WorldExtensions::EventHub(*World);
    // Without a level event or a press this frame there is nothing to decide.
    if (_eventMask == 0)
        _eventMask = hub.MaskOf<LevelRestartEvent, LevelStartedEvent, LevelSuccessEvent, LevelFailEvent,
                                LevelPauseEvent, ChallengeLevelClosedEvent, LevelFreezeEvent, LevelEndEvent,
                                BoostTimeEvent, BoostMoveEvent, GoldClaimUiClosedEvent>();
    if (!_inputData->mouseButtonDown && !hub.AnyVisible(_eventMask)) return;
    // The level data is a copy, while the state is a reference: assignments to it below write
    // straight into the component.
    const LevelDataComponent levelData =
        World->Get<LevelDataComponent>(QueryExtensions::First(_levelDataQuery));
    LevelState& state = World->Get<LevelStateComponent>(QueryExtensions::First(_levelStateQuery)).levelState;

    for (size_t i = 0; i < hub.ListenEvent<LevelRestartEvent>().size(); ++i) {
        // Puts the current type and number back as the next choice, so a restarted boss or
        // challenge is found again by LoadSpecialLevel.
        LevelData::nextLevelType = levelData.levelType;
        LevelData::levelIndex = levelData.level;
        LevelData::levelStateIndex = 0;
        SendEvent(*World, LevelEndEvent{});
    }
    if (hub.HasEvent<LevelStartedEvent>()) state = LevelState::Started;
    const bool challenge = levelData.levelType == LevelType::Challenge && levelData.currentLevel;
    const bool special = challenge || levelData.levelType == LevelType::Boss;
    for (size_t i = 0; i < hub.ListenEvent<LevelSuccessEvent>().size(); ++i) {
        // Only a normal win raises the saved level; a boss or challenge win leads back to the road
        // map instead.
        if (levelData.levelType == LevelType::Normal) _dataManager->LevelUp();
        if (challenge) StoreChallengeWon(levelData.currentLevel->sceneName);
        if (special) ReturnToRoadMap();
        state = LevelState::Finish;
    }
    if (hub.HasEvent<LevelFailEvent>()) {
        if (special) ReturnToRoadMap();
        state = LevelState::Finish;
    }
    if (hub.HasEvent<LevelPauseEvent>()) {
        // A paused challenge is saved as lost unless it was won before; a later win overwrites
        // that entry.
        if (challenge) StoreChallengeLost(levelData.currentLevel->sceneName);
        state = LevelState::Paused;
    }
    if (challenge && hub.HasEvent<ChallengeLevelClosedEvent>()) {
        StoreChallengeLost(levelData.currentLevel->sceneName);
        ReturnToRoadMap();
        SendEvent(*World, LevelEndEvent{});
    }
    if (hub.HasEvent<LevelFreezeEvent>()) state = LevelState::Freeze;
    for (size_t i = 0; i < hub.ListenEvent<LevelEndEvent>().size(); ++i) EndLevel(levelData.currentLevel);
    // Comes after the frame's other event-driven state changes and so overrides them: a freeze and
    // a time boost in one frame leave the level Started.
    if (hub.HasEvent<BoostTimeEvent>() || hub.HasEvent<BoostMoveEvent>() ||
        hub.HasEvent<GoldClaimUiClosedEvent>())
        state = LevelState::Started;
    // Whether the press is over the interface is asked last, as it costs the most: only a level not
    // yet started needs the answer.
    if (_inputData->mouseButtonDown && state == LevelState::NotStarted && !_inputData->IsOnUI())
        SendEvent(*World, LevelStartedEvent{});
}

}  // namespace Game::ManagerSystem
