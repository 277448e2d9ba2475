/*
 * Loads the player record on construction; the operations then change GameData, call Save and, for
 * balances and booster counts, send an event afterwards. While the store cannot be read, the
 * record lives in a process-wide map keyed by the store's file, which carries it from one
 * DataManager to the next. Load and Save both try to end that state through TryJoinStoredRecord,
 * which merges the map's record with the stored one. Unreadable text is copied to a backup key
 * before a new record takes its place.
 */
#include "game/data/DataManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/JsonVisit.h"
#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManagerEvents.h"
#include "game/data/EnergyTime.h"
#include "game/data/Saturating.h"

namespace Zelvo {

namespace {

// Per store file: the record of a launch that could not read it, carried from scene to scene.
std::map<std::string, Data>& UnsavedLaunches() {
    static std::map<std::string, Data> launches;
    return launches;
}

}  // namespace

DataManager::DataManager(engine::ecs::World& world) : DataManager(world, engine::SettingsStore::Shared()) {}

// World and store are kept as plain pointers, so both must outlive this object.
DataManager::DataManager(engine::ecs::World& world, engine::SettingsStore& store)
    : _world(&world), _store(&store) {
    Load();
}

bool DataManager::Unsaved() const {
    return UnsavedLaunches().count(_store->file().string()) != 0;
}

void DataManager::KeepUnreadable(const std::string& text, const std::string& why) {
    try {
        // One copy per distinct text: the same damaged record read at every scene start is kept once.
        for (const std::string& key : _store->Keys(kCorruptKeyPrefix)) {
            if (_store->GetString(key) == text) {
                engine::Log::Error(
                    "saved data unreadable ({}); already kept under \"{}\"; using a new record", why, key);
                return;
            }
        }
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::string backup = kCorruptKeyPrefix + std::to_string(now);
        // Two different damaged texts within one second must not share a key: at second 1700000000
        // the first gets the plain number, the next gets 1700000000.1, then 1700000000.2.
        for (int n = 1; _store->HasKey(backup); ++n)
            backup = kCorruptKeyPrefix + std::to_string(now) + "." + std::to_string(n);
        _store->SetString(backup, text);
        engine::Log::Error("saved data unreadable ({}); kept it under \"{}\" and started a new record", why,
                           backup);
    } catch (const engine::SettingsStoreError& storeError) {
        engine::Log::Error(
            "saved data unreadable ({}) and could not be kept aside ({}); starting a new record", why,
            storeError.what());
    }
}

void DataManager::Load() {
    std::optional<std::string> text;
    try {
        text = _store->GetString(kSaveKey);
    } catch (const engine::SettingsStoreError& e) {
        auto& launches = UnsavedLaunches();
        // The first failure inserts a new record and logs; a later scene start that fails again
        // finds the existing entry, so its progress carries on and the log is not repeated.
        const auto [it, first] = launches.try_emplace(_store->file().string());
        if (first)
            engine::Log::Error("saved data: {}; playing on a new record until the store answers", e.what());
        GameData = it->second;
        return;
    }
    GameData = ReadStored(text);
    // An entry left by an earlier failed read is joined here, without waiting for the next Save.
    if (Unsaved()) TryJoinStoredRecord();
}

Data DataManager::ReadStored(const std::optional<std::string>& text) {
    if (!text || text->empty()) return Data{};
    try {
        Data stored = FromText(*text);
        // Nothing is written here: raised values reach the store with the next write of the
        // record.
        Sanitize(stored);
        return stored;
    } catch (const std::exception& e) {
        // Keep the only copy before anything can overwrite "Save".
        KeepUnreadable(*text, e.what());
        return Data{};
    }
}

// Call only while Unsaved() holds: the map entry is used without a check that it exists. When the
// store still fails, neither GameData nor the entry is touched, so the call can be repeated at
// each Save.
bool DataManager::TryJoinStoredRecord() {
    auto& launches = UnsavedLaunches();
    const auto it = launches.find(_store->file().string());
    std::optional<std::string> text;
    try {
        text = _store->GetString(kSaveKey);
    } catch (const engine::SettingsStoreError&) {
        return false;
    }
    // Merge reads the entry, so it has to come before the erase. A missing or unreadable stored
    // text counts as a new record here.
    GameData = Merge(ReadStored(text), it->second);
    // From here on Unsaved() is false and Save writes straight to the store; the same gains cannot
    // be merged twice.
    launches.erase(it);
    engine::Log::Info(
        "saved data: the store answers again; this launch's progress is added to the stored record");
    _store->SetString(kSaveKey, ToText(GameData));
    return true;
}

void DataManager::Save() {
    if (Unsaved()) {
        // Nothing goes over the stored record until it has been read.
        UnsavedLaunches()[_store->file().string()] = GameData;
        // The entry must hold the latest GameData before this call, because the join merges from
        // the entry and then replaces GameData. A successful join has already written the record,
        // hence the return without a second write.
        TryJoinStoredRecord();
        return;
    }
    _store->SetString(kSaveKey, ToText(GameData));
}

void DataManager::LevelUp() {
    GameData.level = SaturatingAdd(GameData.level, 1);
    Save();
}

void DataManager::EarnMoney(int amount) {
    GameData.money = SaturatingAdd(GameData.money, amount);
    Save();
    // Sent after Save, which may have joined the stored record: totalMoney is then the merged
    // balance, while amount stays what was earned now.
    Ecs::EventSystem::SendEvent(*_world, MoneyUpdateEvent{.totalMoney = GameData.money, .amount = amount});
}

void DataManager::EarnEnergy(int amount) {
    GameData.energyData.currentEnergy = SaturatingAdd(GameData.energyData.currentEnergy, amount);
    Save();
    Ecs::EventSystem::SendEvent(
        *_world, EnergyUpdateEvent{.totalEnergy = GameData.energyData.currentEnergy, .amount = amount});
}

void DataManager::TimeEnergyEarn() {
    // Changes memory only. Called after EarnEnergy instead of before it, the stamp would miss that
    // write and wait for the next Save.
    GameData.energyData.lastEnergyTime = EnergyTime::Format(engine::WallClock::Now());
    GameData.energyData.saved = true;
}

void DataManager::EarnScrewRemoveBooster(int count) {
    GameData.screwRemoveBoosterCount = SaturatingAdd(GameData.screwRemoveBoosterCount, count);
    Save();
    Ecs::EventSystem::SendEvent(*_world, ScrewRemoveBoosterUpdateEvent{});
}

void DataManager::EarnStickRemoveBooster(int count) {
    GameData.stickRemoveBoosterCount = SaturatingAdd(GameData.stickRemoveBoosterCount, count);
    Save();
    Ecs::EventSystem::SendEvent(*_world, StickRemoveBoosterUpdateEvent{});
}

void DataManager::ActivateScrewRemoveBooster() {
    GameData.isScrewRemoveBoosterActive = true;
    Save();
}

void DataManager::ActivateStickRemoveBooster() {
    GameData.isStickRemoveBoosterActive = true;
    Save();
}

void DataManager::ChallengeIndexUp() {
    GameData.challengeLevelCountIndex = SaturatingAdd(GameData.challengeLevelCountIndex, 1);
    Save();
}

void DataManager::OfferedBossLevel(int level) {
    GameData.bossLevelOfferList.push_back(level);
    Save();
}

bool DataManager::IsBossLevelOffered(int level) const {
    for (int offered : GameData.bossLevelOfferList)
        if (offered == level) return true;
    return false;
}

void DataManager::AddChallengeLevelState(const LevelStateHolder& levelStateHolder) {
    // Appends without looking for the name. Lookup and update both stop at the first match, so a
    // second entry of the same name would never be found; check with GetChallengeLevelState first.
    GameData.challengeLevelStates.push_back(levelStateHolder);
    Save();
}

void DataManager::UpdateChallengeLevelState(const LevelStateHolder& levelStateHolder) {
    bool found = false;
    for (LevelStateHolder& held : GameData.challengeLevelStates) {
        if (held.levelName == levelStateHolder.levelName) {
            // The entry is replaced whole and bests are not compared: a stored bestMoveCount of 12
            // becomes 0 if the caller passes a holder left at its default.
            held = levelStateHolder;
            found = true;
            break;
        }
    }
    if (!found) engine::Log::Info(" hata ");
    Save();
}

bool DataManager::GetChallengeLevelState(const std::string& levelName,
                                         LevelStateHolder& levelStateHolder) const {
    for (const LevelStateHolder& held : GameData.challengeLevelStates) {
        if (held.levelName == levelName) {
            levelStateHolder = held;
            return true;
        }
    }
    // On a miss the caller's holder is reset, so values from an earlier lookup do not linger; the
    // defaults have an empty name and LockNeedLevel.
    levelStateHolder = LevelStateHolder{};
    return false;
}

void DataManager::DeactivateRateUs() {
    GameData.showRateUsActive = false;
    Save();
}

}  // namespace Zelvo
