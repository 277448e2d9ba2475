#pragma once
// Level routing carried from one scene start to the next. Plain statics: they outlive every world
// and scene reload and start over only with the program. Nothing here is saved.

#include "game/core/LevelType.h"

class LevelData {
  public:
    // Kind of level the current or next scene start is for.
    static inline LevelType nextLevelType = LevelType::Normal;
    // The normal level number, or the 1-based boss or challenge index.
    static inline int levelIndex = 0;
    // 0-based stage within a multi-stage normal level.
    static inline int levelStateIndex = 0;
    // Stages of the current normal level; 0 while the road map is shown.
    static inline int levelStateCount = 0;
    // The next scene start shows the road map instead of a level.
    static inline bool showRoadMap = true;

    LevelData() = delete;
};
