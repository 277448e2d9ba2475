#pragma once
// The level entity: one per world, created by LevelSystem, read by everyone as singletons.

#include "framework/levels/Level.h"
#include "game/core/LevelType.h"

enum class LevelState : int { NotStarted = 0, Started = 1, Finish = 2, Paused = 3, Freeze = 4, RoadMap = 5 };

struct LevelDataComponent {
    Zelvo::SceneLevel* currentLevel = nullptr;  // the catalogue's record, or the road map's
    int level = 0;
    int score = 0;
    LevelType levelType = LevelType::Normal;
};

struct LevelStateComponent {
    LevelState levelState = LevelState::NotStarted;
};

const char* ToString(LevelState state);
