#pragma once
// Plays one stage scene in the real game, headless: the main scene with its installer, a one-level
// catalogue holding just this stage, and a list of screw moves tapped in where the board shows
// the screws and holes on screen. Each replay is a game session of its own; the validator runs
// them in child processes to spread them over the cores.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/BoardModel.h"

namespace replay {

struct ReplayRequest {
    std::string contentDir = "content";
    std::string sceneName;  // under content/scenes
    int moveCount = 0;
    std::vector<levels::Move> moves;  // plate holes by their index in the description ("Hole N")
    int64_t maxFrames = 6000;
    int paceFrames = 2;          // frames between one move's end and the next tap
    std::string screenshotPath;  // the last frame, when given
};

struct ReplayResult {
    bool won = false;
    int movesUsed = 0;
    int64_t frames = 0;  // frames until the last stick had fallen
    std::string problem;
};

// Runs the replay in a forked child and waits for it.
ReplayResult ReplayInChild(const ReplayRequest& request);
// Runs in this process; replays may follow one another.
ReplayResult ReplayHere(const ReplayRequest& request);

}  // namespace replay
