#pragma once
// A boss or challenge record played as a one-stage level. The level entity points at it like at a
// normal record, so the move counter and the stage routing need nothing special; the time limit,
// the continue's extra seconds and the win's gold are read from here.

#include "framework/levels/Level.h"
#include "game/flow/LevelComponents.h"

class SpecialSceneLevel : public Zelvo::SceneLevel {
  public:
    int recordIndex = 0;  // 1-based, in bossLevelList or challengeLevelList
    float time = 0;       // seconds; 0 or less: no time limit
    int extraTime = 0;    // seconds a watched continue adds
    int revenueMoney = 0;

    void Set(const Zelvo::BossLevel& boss, int index);
    void Set(const Zelvo::ChallengeLevel& challenge, int index);

    // The record behind the level entity when it is a boss or challenge; null otherwise.
    static const SpecialSceneLevel* Of(const LevelDataComponent& level) {
        if (level.levelType != LevelType::Boss && level.levelType != LevelType::Challenge) return nullptr;
        return dynamic_cast<const SpecialSceneLevel*>(level.currentLevel);
    }
};
