#pragma once
// Owner of the saved player record. Built at every scene start, it reads the record from the
// settings store; every operation that changes the record writes the whole record back before it
// returns, so the stored text, not this object, carries the record from scene to scene.

#include <string>

#include "engine/ecs/World.h"
#include "engine/services/SettingsStore.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/data/Data.h"

namespace Zelvo {

class DataManager : public Zelvo::Ecs::Injectable {
  public:
    static constexpr const char* kSaveKey = "Save";
    // Unreadable texts are kept under "Save.corrupt.<seconds since 1970>".
    static constexpr const char* kCorruptKeyPrefix = "Save.corrupt.";

    // Uses the data folder's settings store.
    explicit DataManager(engine::ecs::World& world);
    DataManager(engine::ecs::World& world, engine::SettingsStore& store);

    Data GameData;

    // A missing or empty text gives a new record. A text that is not a record is kept under a
    // backup key, logged, and a new record is used; it is never lost.
    void Load();
    // A write the store refuses is logged and the game goes on; the next save writes everything.
    void Save();

    void LevelUp();
    void EarnMoney(int amount);
    void EarnEnergy(int amount);
    // Stamps the grant time; the caller's EarnEnergy stores it.
    void TimeEnergyEarn();
    void EarnScrewRemoveBooster(int count);
    void EarnStickRemoveBooster(int count);
    void ActivateScrewRemoveBooster();
    void ActivateStickRemoveBooster();
    void ChallengeIndexUp();
    void OfferedBossLevel(int level);
    bool IsBossLevelOffered(int level) const;
    void AddChallengeLevelState(const LevelStateHolder& levelStateHolder);
    // Replaces the first entry of that name; stores even when there is none.
    void UpdateChallengeLevelState(const LevelStateHolder& levelStateHolder);
    bool GetChallengeLevelState(const std::string& levelName, LevelStateHolder& levelStateHolder) const;
    void DeactivateRateUs();

    // The stored form of a record.
    static std::string ToText(const Data& data);
    // Throws engine::JsonError or nlohmann's parse_error for a text that is not a record.
    static Data FromText(const std::string& text);

  private:
    engine::ecs::World* _world;
    engine::SettingsStore* _store;
};

}  // namespace Zelvo
