#pragma once
// Plays one stage scene in the real game, headless: the main scene with its installer, a catalogue
// holding just this stage as the shipped catalogue knows it (a boss or challenge with its move and
// time limits, the second stage of a level with that level's number so its gold item is gold, or a
// one-stage level), and a list of screw moves tapped in where the board shows the screws and holes
// on screen. Each replay is a game session of its own; the validator runs them in child processes
// to spread them over the cores.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/levels/LevelDatabase.h"
#include "game/core/LevelType.h"
#include "tools/levels/BoardModel.h"

namespace replay {

struct ReplayRequest {
    std::string contentDir = "content";
    std::string sceneName;  // under content/scenes
    int moveCount = 0;
    std::vector<levels::Move> moves;  // plate holes by their index in the description ("Hole N")
    int64_t maxFrames = 6000;
    int paceFrames = 2;          // frames between one move's end and the next tap
    std::vector<int> paces;      // when given: the pace before move n + 1 is paces[n % size]
    std::string screenshotPath;  // the last frame, when given
    // The stage's name in the shipped catalogue when the scene played is a copy of it; empty: the
    // scene's own name, or the stage a validator probe ("generated/_replay/<stage>_<n>") copies.
    std::string catalogueScene;
};

struct ReplayResult {
    bool won = false;
    int movesUsed = 0;
    int64_t frames = 0;  // frames until the last stick had fallen
    int goldItems = 0;   // gold pop-ups answered on the way
    std::string problem;
};

// Runs the replay in a forked child and waits for it.
ReplayResult ReplayInChild(const ReplayRequest& request);
// How the replay plays a stage: as the boss or challenge it is in the catalogue, or as a normal
// level under the number it has there when it is a second stage.
struct StagePlay {
    LevelType type = LevelType::Normal;
    int levelNumber = 1;
};
// Narrows the catalogue to the stage and sets the routing that plays it.
StagePlay PlayStageAs(Zelvo::LevelDatabase& catalogue, const ReplayRequest& request);

// Runs in this process; replays may follow one another.
ReplayResult ReplayHere(const ReplayRequest& request);

}  // namespace replay
