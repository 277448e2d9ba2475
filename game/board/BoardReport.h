#pragma once
// The board at this moment in a form a program outside the game can play from: every plate hole
// and screw with its place on the 1080x1920 reference screen (pixels, origin top-left, as the
// host's scripted taps take them), the hole each screw sits in, the sticks and the moves left.

#include "engine/core/JsonVisit.h"

namespace engine::ecs {
class World;
}

namespace board {

// {"holes": [{"name", "screen": [x, y], "state": "free" | "occupied" | "covered" | "under a falling stick" |
// "locked"}],
//  "screws": [{"name", "screen": [x, y], "hole": index into holes or -1, "picked", "flying"}],
//  "sticksLeft", "sticksFallen", "sticksTotal", "movesLeft" (null without a move limit),
//  "savedLevel", "levelEvents": [{"frame", "event"}] (the level-flow events sent this run)}
engine::Json DescribeBoard(engine::ecs::World& world);
// The same for the default world; an empty object when there is none.
engine::Json DescribeBoard();

}  // namespace board
