#pragma once
// The saved player record. Its JSON text (members in the order visited, no whitespace,
// enumerations as integers) is what the settings store keeps under "Save".

#include <string>
#include <vector>

namespace Zelvo {

// A challenge level's state on the challenge menu; stored as its integer.
enum class LevelStates : int { LockNeedLevel = 0, LockNeedMoney = 1, Unlock = 2, Success = 3, Fail = 4 };

// One per challenge level that has been shown on the challenge menu; levelName is the key.
struct LevelStateHolder {
    std::string levelName;
    LevelStates levelState = LevelStates::LockNeedLevel;
    int bestMoveCount = 0;
    float bestTimeCount = 0;

    template <class V>
    void Visit(V& v) {
        v("levelName", levelName);
        v("levelState", levelState);
        v("bestMoveCount", bestMoveCount);
        v("bestTimeCount", bestTimeCount);
    }
    bool operator==(const LevelStateHolder&) const = default;
};

struct EnergyData {
    int currentEnergy = 0;
    // Local time of the last grant, "MM/dd/yyyy HH:mm:ss".
    std::string lastEnergyTime;
    // False until the first grant: the player is new.
    bool saved = false;

    template <class V>
    void Visit(V& v) {
        v("currentEnergy", currentEnergy);
        v("lastEnergyTime", lastEnergyTime);
        v("saved", saved);
    }
    bool operator==(const EnergyData&) const = default;
};

class Data {
  public:
    int level = 1;
    int money = 0;
    bool hapticActive = true;
    int challengeLevelCountIndex = 1;
    EnergyData energyData;
    std::vector<int> bossLevelOfferList;
    std::vector<int> challengeLevelIndexes;  // kept for old records; nothing adds to it
    std::vector<LevelStateHolder> challengeLevelStates;
    int stickRemoveBoosterCount = 1;
    int screwRemoveBoosterCount = 1;
    bool isStickRemoveBoosterActive = false;  // introduction pop-up shown
    bool isScrewRemoveBoosterActive = false;
    bool showRateUsActive = true;

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("money", money);
        v("hapticActive", hapticActive);
        v("challengeLevelCountIndex", challengeLevelCountIndex);
        v("energyData", energyData);
        v("bossLevelOfferList", bossLevelOfferList);
        v("challengeLevelIndexes", challengeLevelIndexes);
        v("challengeLevelStates", challengeLevelStates);
        v("stickRemoveBoosterCount", stickRemoveBoosterCount);
        v("screwRemoveBoosterCount", screwRemoveBoosterCount);
        v("isStickRemoveBoosterActive", isStickRemoveBoosterActive);
        v("isScrewRemoveBoosterActive", isScrewRemoveBoosterActive);
        v("showRateUsActive", showRateUsActive);
    }
    bool operator==(const Data&) const = default;
};

}  // namespace Zelvo
