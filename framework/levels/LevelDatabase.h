#pragma once
// The level catalogue: normal levels in play order, the road map, boss and challenge levels.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/Level.h"

namespace Zelvo {

// A catalogue that the game cannot play; what() names the file and the entry.
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LevelDatabase : public Zelvo::Ecs::Injectable {
  public:
    // The most moves a stage may allow; 0 or less is no limit.
    static constexpr int kMaxMoveCount = 10000;

    SceneLevel RoadMapUI;
    bool loadingScreenOpen = false;
    int loopStartIndex = 0;
    std::vector<SceneLevel> levelList;
    std::vector<BossLevel> bossLevelList;
    std::vector<ChallengeLevel> challengeLevelList;

    // Level number (1-based) to levelList position: the list once in full, then from
    // loopStartIndex to the end for ever. Throws std::out_of_range when no entry fits.
    int GetLevelIndex(int currentLevel) const;
    SceneLevel& GetNormalLevel(int currentLevel);
    bool HasBossLevel(int currentLevel) const;
    // 1 + the position of the first boss offered at that level; 0 when there is none.
    int GetBossLevelIndexFromNormalLevel(int currentLevel) const;

    template <class V>
    void Visit(V& v) {
        v("RoadMapUI", RoadMapUI);
        v("loadingScreenOpen", loadingScreenOpen);
        v("loopStartIndex", loopStartIndex);
        v("levelList", levelList);
        v("bossLevelList", bossLevelList);
        v("challengeLevelList", challengeLevelList);
    }

    // Reads the catalogue and checks that every lookup the game will make can succeed: a non-empty
    // level list, 0 <= loopStartIndex != size, at least one stage per level, move limits up to
    // kMaxMoveCount, and every scene named exists (`sceneExists`, which may throw to refuse a
    // name). Throws CatalogueError naming the file and the entry.
    static LevelDatabase LoadFile(const std::string& path,
                                  const std::function<bool(const std::string&)>& sceneExists);
    // The same from the file's text; `file` names it in messages.
    static LevelDatabase FromText(const std::string& text, const std::string& file,
                                  const std::function<bool(const std::string&)>& sceneExists);
    void Validate(const std::string& file, const std::function<bool(const std::string&)>& sceneExists) const;
};

}  // namespace Zelvo
