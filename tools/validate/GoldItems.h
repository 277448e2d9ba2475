#pragma once
// Which stages of the level set carry a gold item, and which stick it is. The game turns a marked
// stick gold on the second stage of a level only, and never on the levels of its remote exclusion
// list; the set marks exactly those stages, so every mark shipped is a gold item a player can find.

#include <algorithm>
#include <vector>

#include "game/services/RemoteManager.h"
#include "tools/levels/LevelDescription.h"

namespace levels {

// `stage` counts from 1; `excluded` is the game's list of levels without gold items.
inline bool StageCarriesGoldItem(int levelNumber, int stage, int stages,
                                 const std::vector<int>& excluded = RemoteManager::GoldItemLevelIndex) {
    return stage == 2 && stages >= 2 &&
           std::find(excluded.begin(), excluded.end(), levelNumber) == excluded.end();
}

// The stage's last stick: the last to be laid, usually among the last to fall, so the pop-up
// comes late in the stage.
inline void MarkGoldItem(LevelDescription& level) {
    for (StickDescription& s : level.sticks) s.goldItem = false;
    if (!level.sticks.empty()) level.sticks.back().goldItem = true;
}

}  // namespace levels
