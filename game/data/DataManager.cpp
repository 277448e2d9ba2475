#include "game/data/DataManager.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "engine/core/JsonVisit.h"
#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManagerEvents.h"
#include "game/data/EnergyTime.h"

namespace Zelvo {

namespace {

// Balances wrap like the 32-bit counters they are rather than overflowing into undefined
// behaviour.
int Add(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

DataManager::DataManager(engine::ecs::World& world) : DataManager(world, engine::SettingsStore::Shared()) {}

DataManager::DataManager(engine::ecs::World& world, engine::SettingsStore& store)
    : _world(&world), _store(&store) {
    Load();
}

std::string DataManager::ToText(const Data& data) {
    return engine::ToJson(data).dump();
}

Data DataManager::FromText(const std::string& text) {
    Data data;
    engine::FromJson(engine::Json::parse(text), data);
    return data;
}

void DataManager::Load() {
    std::optional<std::string> text;
    try {
        text = _store->GetString(kSaveKey);
    } catch (const engine::SettingsStoreError& e) {
        engine::Log::Error("saved data: {}; starting from a new record", e.what());
        GameData = Data{};
        return;
    }
    if (!text || text->empty()) {
        GameData = Data{};
        return;
    }
    try {
        GameData = FromText(*text);
        return;
    } catch (const std::exception& e) {
        // Keep the only copy before anything can overwrite "Save".
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::string backup = kCorruptKeyPrefix + std::to_string(now);
        try {
            for (int n = 1; _store->HasKey(backup); ++n)
                backup = kCorruptKeyPrefix + std::to_string(now) + "." + std::to_string(n);
            _store->SetString(backup, *text);
            engine::Log::Error("saved data unreadable ({}); kept it under \"{}\" and started a new record",
                               e.what(), backup);
        } catch (const engine::SettingsStoreError& storeError) {
            engine::Log::Error(
                "saved data unreadable ({}) and could not be kept aside ({}); starting a new record",
                e.what(), storeError.what());
        }
    }
    GameData = Data{};
}

void DataManager::Save() {
    try {
        _store->SetString(kSaveKey, ToText(GameData));
    } catch (const engine::SettingsStoreError& e) {
        engine::Log::Error("saved data not written: {}", e.what());
    }
}

void DataManager::LevelUp() {
    GameData.level = Add(GameData.level, 1);
    Save();
}

void DataManager::EarnMoney(int amount) {
    GameData.money = Add(GameData.money, amount);
    Save();
    Ecs::EventSystem::SendEvent(*_world, MoneyUpdateEvent{.totalMoney = GameData.money, .amount = amount});
}

void DataManager::EarnEnergy(int amount) {
    GameData.energyData.currentEnergy = Add(GameData.energyData.currentEnergy, amount);
    Save();
    Ecs::EventSystem::SendEvent(
        *_world, EnergyUpdateEvent{.totalEnergy = GameData.energyData.currentEnergy, .amount = amount});
}

void DataManager::TimeEnergyEarn() {
    GameData.energyData.lastEnergyTime = EnergyTime::Format(engine::WallClock::Now());
    GameData.energyData.saved = true;
}

void DataManager::EarnScrewRemoveBooster(int count) {
    GameData.screwRemoveBoosterCount = Add(GameData.screwRemoveBoosterCount, count);
    Save();
    Ecs::EventSystem::SendEvent(*_world, ScrewRemoveBoosterUpdateEvent{});
}

void DataManager::EarnStickRemoveBooster(int count) {
    GameData.stickRemoveBoosterCount = Add(GameData.stickRemoveBoosterCount, count);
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
    GameData.challengeLevelCountIndex = Add(GameData.challengeLevelCountIndex, 1);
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
    GameData.challengeLevelStates.push_back(levelStateHolder);
    Save();
}

void DataManager::UpdateChallengeLevelState(const LevelStateHolder& levelStateHolder) {
    bool found = false;
    for (LevelStateHolder& held : GameData.challengeLevelStates) {
        if (held.levelName == levelStateHolder.levelName) {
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
    levelStateHolder = LevelStateHolder{};
    return false;
}

void DataManager::DeactivateRateUs() {
    GameData.showRateUsActive = false;
    Save();
}

}  // namespace Zelvo
