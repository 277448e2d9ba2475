#pragma once
// Least-move search over screw moves on the board model (A*, the heuristic being the number of
// screws that still hold a stick: each of them has to move at least once), and the greedy player
// the difficulty curve is checked against.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/BoardModel.h"

namespace levels {

struct Solution {
    bool solved = false;
    bool exhausted = false;  // gave up at the state limit: nothing is known
    std::vector<Move> moves;
    size_t statesExplored = 0;
};

struct SolverOptions {
    size_t maxStates = 4'000'000;
};

Solution Solve(const BoardModel& model, SolverOptions options = {});

// Why a board has no solution: the sticks that never fall in any board reachable from the start,
// each with what keeps it (a screw that never has a hole to go to, or screws that never all leave
// it together). `stickNames` names them in messages.
std::string ExplainNoSolution(const BoardModel& model, const std::vector<std::string>& stickNames);

// Always a move that lets a stick go when there is one, otherwise the first legal move; stops at
// `moveLimit` moves. The moves it made; solved when the board was cleared within the limit.
Solution PlayGreedy(const BoardModel& model, int moveLimit);

}  // namespace levels
