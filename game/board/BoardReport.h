#pragma once
// The board at this moment in a form a program outside the game can play from: every plate hole
// and screw with its place on the 1080x1920 reference screen (pixels, origin top-left, as the
// host's scripted taps take them), the hole each screw sits in, the sticks and the moves left.

#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class World;
}

namespace board {

// The part of the board a player taps from, read without building a document: a program that
// looks every frame (the move player) keeps one and reads into it, reusing its room.
struct BoardHole {
    std::string name;
    engine::Vector2 screen;  // reference-screen pixels, rounded to a tenth as the report has them
    const char* state = "free";
    engine::ecs::Entity entity;  // for finding each screw's hole
};
struct BoardScrew {
    std::string name;
    engine::Vector2 screen;
    int hole = -1;  // index into holes, -1 when in none
    bool picked = false;
    bool flying = false;
};
struct BoardState {
    std::vector<BoardHole> holes;
    std::vector<BoardScrew> screws;
    int sticksLeft = 0;
    bool hasCounter = false;  // a fallen-stick counter is on the board
    int sticksFallen = 0, sticksTotal = 0;
    bool hasMoveLimit = false;
    int movesLeft = 0;
};
void ReadBoard(engine::ecs::World& world, BoardState& out);

// {"holes": [{"name", "screen": [x, y], "state": "free" | "occupied" | "covered" | "under a falling stick" |
// "locked"}],
//  "screws": [{"name", "screen": [x, y], "hole": index into holes or -1, "picked", "flying"}],
//  "sticksLeft", "sticksFallen", "sticksTotal", "movesLeft" (null without a move limit),
//  "savedLevel", "levelEvents": [{"frame", "event"}] (the level-flow events sent this run)}
engine::Json DescribeBoard(engine::ecs::World& world);
// The same for the default world; an empty object when there is none.
engine::Json DescribeBoard();

}  // namespace board
