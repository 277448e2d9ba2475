#pragma once
// The list of levels under content/levels/ (levels.json): the normal levels with their stages in
// play order, the boss and challenge levels, and where the catalogue loops. Each stage names a
// description file beside it; `build` turns the set into scenes and the game's catalogue.

#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "tools/levels/LevelDescription.h"

namespace levels {

struct NormalEntry {
    std::vector<std::string> stages;
    bool hard = false;
    int extraMove = 5;
};

struct BossEntry {
    std::string stage;
    int offerLevel = 0;
    float time = 0;
    int revenueMoney = 0, extraTime = 0, extraMove = 0;
};

struct ChallengeEntry {
    std::string stage;
    int activateLevelIndex = 0, costMoney = 0, costEnergy = 0, revenueMoney = 0, time = 0, extraTime = 0,
        extraMove = 0;
};

struct LevelSet {
    std::string folder;  // content/levels
    int loopStartIndex = 0;
    std::vector<NormalEntry> levels;
    std::vector<BossEntry> bosses;
    std::vector<ChallengeEntry> challenges;

    // Every stage in play order, bosses and challenges last.
    std::vector<std::string> AllStages() const;
    std::string DescriptionPath(const std::string& stage) const { return folder + "/" + stage + ".json"; }
    static std::string SceneName(const std::string& stage) { return "generated/" + stage; }

    engine::Json ToJson() const;
    // The game's catalogue; `moveCount(stage)` gives each stage's limit.
    template <class MoveCount>
    engine::Json CatalogueJson(MoveCount moveCount) const;
};

// Throws DescriptionError naming the file and the entry.
LevelSet LoadLevelSet(const std::string& folder);
void SaveLevelSet(const LevelSet& set);

template <class MoveCount>
engine::Json LevelSet::CatalogueJson(MoveCount moveCount) const {
    engine::Json j = engine::Json::object();
    j["RoadMapUI"] = {{"levelScenes", {{{"sceneName", "roadmap"}, {"moveCount", 0}}}}};
    j["loadingScreenOpen"] = true;
    j["loopStartIndex"] = loopStartIndex;
    j["levelList"] = engine::Json::array();
    for (const NormalEntry& level : levels) {
        engine::Json scenes = engine::Json::array();
        for (const std::string& stage : level.stages)
            scenes.push_back({{"sceneName", SceneName(stage)}, {"moveCount", moveCount(stage)}});
        j["levelList"].push_back(
            {{"extraMove", level.extraMove}, {"hardLevel", level.hard}, {"levelScenes", scenes}});
    }
    j["bossLevelList"] = engine::Json::array();
    for (const BossEntry& b : bosses)
        j["bossLevelList"].push_back({{"sceneName", SceneName(b.stage)},
                                      {"offerLevel", b.offerLevel},
                                      {"moveCount", moveCount(b.stage)},
                                      {"time", b.time},
                                      {"revenueMoney", b.revenueMoney},
                                      {"extraTime", b.extraTime},
                                      {"extraMove", b.extraMove}});
    j["challengeLevelList"] = engine::Json::array();
    for (const ChallengeEntry& c : challenges)
        j["challengeLevelList"].push_back({{"sceneName", SceneName(c.stage)},
                                           {"activateLevelIndex", c.activateLevelIndex},
                                           {"costMoney", c.costMoney},
                                           {"costEnergy", c.costEnergy},
                                           {"revenueMoney", c.revenueMoney},
                                           {"moveCount", moveCount(c.stage)},
                                           {"time", c.time},
                                           {"extraTime", c.extraTime},
                                           {"extraMove", c.extraMove}});
    return j;
}

}  // namespace levels
