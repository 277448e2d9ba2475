/*
 * Plays a board many times with weighted random moves and turns the outcome into a win rate.
 * SimulatePlayers draws everything from one generator, so adding or reordering draws changes the
 * results for a given seed. WinRate searches the winning move counts and relies on their being
 * sorted.
 */
#include "tools/levels/Players.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <string>

namespace levels {

double PlayerPopulation::WinRate(int limit) const {
    if (plays <= 0) return 0;
    // Counts the wins that took at most limit moves: with wins of 5, 7, 7 and 9 in 10 plays, a
    // limit of 7 gives 3 / 10 = 0.3.
    const auto won = std::upper_bound(winningMoves.begin(), winningMoves.end(), limit) - winningMoves.begin();
    return static_cast<double>(won) / plays;
}

uint64_t PlayerSeed(const std::string& stage) {
    uint64_t h = 0x706C61796572735Full;
    // The cast gives bytes above 127 the same hash whether char is signed or not.
    for (char c : stage) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

PlayerPopulation SimulatePlayers(const BoardModel& strict, int plays, uint64_t seed) {
    BoardModel model = strict;
    model.SetSettled(true);
    PlayerPopulation out;
    out.plays = plays;
    std::mt19937_64 rng(seed);
    std::vector<Move> moves;
    std::vector<double> weights;
    const int cap = 6 * model.HoldingScrews(model.Start()) + 20;
    for (int p = 0; p < plays; ++p) {
        const double temperature = std::uniform_real_distribution<double>(0.5, 1.5)(rng);
        const double careless = std::uniform_real_distribution<double>(0.0, 0.15)(rng);
        BoardState s = model.Start();
        int used = 0;
        while (!model.Won(s) && used < cap) {
            model.LegalMoves(s, moves);
            if (moves.empty()) break;
            size_t chosen = 0;
            if (std::uniform_real_distribution<double>(0, 1)(rng) < careless) {
                chosen = std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng);
            } else {
                const HoleMask pins = model.Pins(s.sticks);
                weights.clear();
                BoardState next;
                for (const Move& m : moves) {
                    model.TryApply(s, m, next);
                    // Each stick that leaves the board adds 4, so a move that drops two adds 8.
                    double score = 4.0 * std::popcount(s.sticks & ~next.sticks);
                    score += (pins & (HoleMask{1} << m.from)) ? 2.0 : -1.0;
                    if (model.Pins(next.sticks) & (HoleMask{1} << m.to)) score -= 3.0;
                    // exp keeps negative scores usable as positive weights. A lead of 3 points
                    // makes a move about 400 times likelier at temperature 0.5, but only about 7
                    // times at 1.5.
                    weights.push_back(std::exp(score / temperature));
                }
                chosen = std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng);
            }
            BoardState next;
            model.TryApply(s, moves[chosen], next);
            s = next;
            ++used;
        }
        // A failed play adds no entry but still counts in plays, which lowers the win rate.
        if (model.Won(s)) out.winningMoves.push_back(used);
    }
    std::sort(out.winningMoves.begin(), out.winningMoves.end());
    return out;
}

}  // namespace levels
