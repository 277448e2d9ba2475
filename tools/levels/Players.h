#pragma once
// A simulated population of sensible players, the measure of how hard a board is at its limit.
//
// Each player taps one legal move at a time, chosen at random with weights that follow what a
// sensible newcomer sees: a move that lets a stick fall is best; taking a screw out of a stick
// that still hangs on the board is good; moving a screw that holds nothing is a waste; putting a
// screw under an empty stick hole (where it pins that stick again) is a mistake most players
// avoid. Players differ by how firmly they follow those weights (a temperature drawn per player)
// and now and then tap without thinking. A play ends when the board is clear, no move is left or
// it runs far past any sensible length.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/BoardModel.h"

namespace levels {

struct PlayerPopulation {
    int plays = 0;
    std::vector<int> winningMoves;  // moves used by each play that cleared the board, sorted

    // The share of plays that clear the board within `limit` moves (0 to 1).
    double WinRate(int limit) const;
};

PlayerPopulation SimulatePlayers(const BoardModel& strict, int plays, uint64_t seed);

// The players' seed for a stage: the simulation is part of the level set's record, so it is a
// fixed function of the stage's name.
uint64_t PlayerSeed(const std::string& stage);

}  // namespace levels
