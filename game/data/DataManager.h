#pragma once
// Owner of the saved player record. Built at every scene start, it reads the record from the
// settings store; every operation that changes the record writes the whole record back before it
// returns, so the stored text, not this object, carries the record from scene to scene.

#include <optional>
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
    // backup key (once per distinct text), logged, and a new record is used; it is never lost.
    // Saved values outside their sense (a level below 1, a negative balance) are raised to the
    // nearest sane value, with a log line.
    //
    // When the store cannot be read at all (another process holds it, an I/O error), the game
    // plays on a new record and writes nothing over the stored one; as soon as the store
    // answers, what this launch earned is added to the stored record and written.
    void Load();
    // A write the store refuses waits in the store and the game goes on.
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

    // What a launch that could not read the store earned, added to the record stored before it.
    static Data Merge(const Data& stored, const Data& launch);
    // Raises saved values outside their sense to the nearest sane one; true when any changed.
    static bool Sanitize(Data& data);
    // Largest record text read; a larger one is treated as unreadable (and kept aside).
    static constexpr size_t kMaxRecordText = 1u << 20;

    // The stored form of a record.
    static std::string ToText(const Data& data);
    // Throws engine::JsonError or nlohmann's parse_error for a text that is not a record.
    static Data FromText(const std::string& text);

  private:
    // True while this launch plays on a record the store could not give.
    bool Unsaved() const;
    // Once the store answers: stored record + this launch's gains; false while it does not.
    bool TryJoinStoredRecord();
    void KeepUnreadable(const std::string& text, const std::string& why);
    // The stored text as a record: an empty one when there is none, or when it cannot be read (then
    // kept aside once).
    Data ReadStored(const std::optional<std::string>& text);

    engine::ecs::World* _world;
    engine::SettingsStore* _store;
};

}  // namespace Zelvo
