#pragma once
// The game's tunable values. Each starts at its code default at process start and is overwritten
// once from the remote configuration when the start scene creates this script, so every later
// scene reads the remote values. Readers read the members directly.

#include <optional>
#include <string>
#include <vector>

#include "engine/services/RemoteConfig.h"
#include "framework/utilities/ZelvoBehaviour.h"

class RemoteManager : public ZelvoBehaviour {
  public:
    static inline int InterstitialIntervalTime = 60;
    static inline int FirstInterstitialLevel = 10;
    static inline int FirstStageInterstitialLevel = 100;
    static inline int RateUsLevel = 2;
    static inline int MaxEnergy = 5;
    static inline int EnergyPrice = 75;
    static inline int EnergyRechargeTime = 1200;
    static inline int LevelGainGold = 5;
    static inline int GoldItemGainGold = 5;
    static inline int UnlockScrewHolePrice = 25;
    static inline int RemoveScrewBoosterPrice = 30;
    static inline int RemoveStickBoosterPrice = 45;
    static inline int RemoveScrewBoosterLevel = 4;
    static inline int RemoveStickBoosterLevel = 5;
    static inline int SuccessGoldClaimLevel = 6;
    // Levels whose gold items turn back into ordinary sticks; 14 keeps its gold items.
    static inline std::vector<int> GoldItemLevelIndex{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    // Levels whose locked holes are hidden.
    static inline std::vector<int> LockedHoleLevelIndex{1, 2};

    static constexpr const char* kGoldItemLevelsDefault = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15";
    static constexpr const char* kLockedHoleLevelsDefault = "1, 2";

    // Overwrites every member from the client; an absent key keeps the member's current value.
    // A list text with any piece that is not an integer is logged and rejected whole, and that list
    // and the members read after it keep their values.
    static void ReadRemoteValues(const engine::RemoteConfig& remote);

    // "3, 7 ,9" -> {3, 7, 9}: split at every comma, each piece an optionally signed decimal 32-bit
    // integer with optional white space around it. Nothing when any piece is not one (an empty
    // piece included).
    static std::optional<std::vector<int>> ParseLevelList(const std::string& text);

    // Sits in the start scene: the values are read once per launch, before the main scene.
    void Awake() override { ReadRemoteValues(engine::RemoteConfig::Shared()); }
};
