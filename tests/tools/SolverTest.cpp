/*
 * Checks the board rules, the solver, the greedy player and the generator against one another.
 * Small boards written as JSON fix which moves are allowed and how many are needed; Play() carries
 * out a move list on the model, so a solver's answer is proved by the rules and not by its own
 * report. BreadthFirst() is an independent search that gives the least number of moves for
 * comparison. Generated boards use fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <bit>
#include <deque>
#include <map>
#include <random>
#include <unordered_set>

#include "tools/levels/BoardModel.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Readability.h"
#include "tools/levels/Solver.h"

using levels::BoardModel;
using levels::BoardState;
using levels::Move;

namespace {

levels::LevelDescription Level(const char* text) {
    return levels::ParseLevelDescription(engine::Json::parse(text), "test.json");
}

// One plank pinned at both ends, free holes above it, out of its swing and its way down.
const char* kPlank = R"({
    "moveCount": 5,
    "holes": [[-0.78, 1], [0.78, 1], [0, 2.2], [1.5, 2.2]],
    "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1], "holes": [0, null, 1]}],
    "screws": [0, 1]})";

// Plays the moves on the model; -1 when one is not allowed, else the sticks left.
int Play(const BoardModel& model, const std::vector<Move>& moves) {
    BoardState s = model.Start();
    for (Move m : moves) {
        BoardState next;
        // TryApply writes the board after the move into next, and s is replaced only once the move
        // was allowed.
        if (!model.TryApply(s, m, next)) return -1;
        s = next;
    }
    // sticks holds one bit for each stick still on the board, so 0 means that the board is
    // cleared.
    return std::popcount(s.sticks);
}

// Plain breadth-first search: the least number of moves, or -1.
int BreadthFirst(const BoardModel& model) {
    struct Hash {
        size_t operator()(const BoardState& s) const {
            // Two states may share a hash; the set still tells them apart by comparing them.
            return std::hash<uint64_t>()(s.screws * 31 + s.sticks);
        }
    };
    // A state is marked as seen when it is queued, not when it is taken out, so it is never queued
    // twice.
    std::unordered_set<BoardState, Hash> seen{model.Start()};
    std::deque<std::pair<BoardState, int>> open{{model.Start(), 0}};
    std::vector<Move> moves;
    while (!open.empty()) {
        auto [s, depth] = open.front();
        open.pop_front();
        // The queue hands out states in order of depth, so the first won state has the least
        // number of moves.
        if (model.Won(s)) return depth;
        model.LegalMoves(s, moves);
        for (Move m : moves) {
            BoardState next;
            model.TryApply(s, m, next);
            if (seen.insert(next).second) open.push_back({next, depth + 1});
        }
    }
    return -1;
}

}  // namespace

TEST(SolverTest, PlankNeedsBothScrewsMoved) {
    const BoardModel model(Level(kPlank));
    const auto solution = levels::Solve(model);
    ASSERT_TRUE(solution.solved);
    EXPECT_EQ(solution.moves.size(), 2u);
    EXPECT_EQ(Play(model, solution.moves), 0);
}

TEST(SolverTest, NoFreeHoleOrOnlyLockedOnesMeansNoSolution) {
    for (const char* locked : {R"([2, 3])", R"([])"}) {
        auto json = engine::Json::parse(kPlank);
        json["locked"] = engine::Json::parse(locked);
        // The empty list is the case without free holes: the plate keeps just the two holes under
        // the screws. In the other case holes 2 and 3 exist but are locked.
        if (std::string(locked) == "[]") json["holes"] = {{-0.78, 1}, {0.78, 1}};
        const BoardModel model(levels::ParseLevelDescription(json, "test.json"));
        const auto solution = levels::Solve(model);
        EXPECT_FALSE(solution.solved) << locked;
        // The solver must have proved that there is no solution, not stopped at its search limit.
        EXPECT_FALSE(solution.exhausted);
        std::vector<Move> moves;
        model.LegalMoves(model.Start(), moves);
        EXPECT_TRUE(moves.empty());
    }
}

TEST(SolverTest, SticksSwingPastParkedScrewsButNoScrewLandsInTheirWay) {
    // A hole right under the plank's right end. A screw parked there does not hold the plank, so
    // letting go of the left end swings it past; a screw flying there while the plank swings down
    // onto it could end up in one of its holes, so that move is not allowed.
    const char* board = R"({
        "holes": [[-0.78, 1], [0.78, 1], [0.78, 0.2], [0, 2.2], [1.5, 2.2], [-1.5, 2.2]],
        "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1], "holes": [0, null, 1]}],
        "screws": [0, 1, 2]})";
    const BoardModel parked(Level(board));
    EXPECT_EQ(Play(parked, {{0, 3}}), 1) << "swings on the right screw, past the parked one";
    const auto solution = levels::Solve(parked);
    ASSERT_TRUE(solution.solved);
    EXPECT_EQ(solution.moves.size(), 2u);

    // The same plate without the parked screw, so hole 2 is free and can be tried as a landing
    // place.
    auto json = engine::Json::parse(board);
    json["screws"] = {0, 1};
    const BoardModel open(levels::ParseLevelDescription(json, "test.json"));
    EXPECT_EQ(Play(open, {{0, 2}}), -1) << "lands under the swinging end";
    EXPECT_EQ(Play(open, {{0, 3}, {1, 2}}), -1) << "lands where the plank falls";
    // Hole 4 at (1.5, 2.2) is clear of the hanging plank, so the second screw may go there and the
    // plank falls.
    EXPECT_EQ(Play(open, {{0, 3}, {1, 4}}), 0);
}

TEST(SolverTest, GeneratedBoardsKeepTheirTargetAndTheirLeastMovesAgreeWithBreadthFirst) {
    for (const int level : {25, 120}) {
        levels::StageTarget target = levels::CurveTarget(level, levels::LevelRole::Normal);
        target.candidates = 3;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            const auto stage = levels::GenerateStage(target, "seeded", {.seed = seed, .maxAttempts = 3000});
            const BoardModel model(stage.level);
            EXPECT_EQ(static_cast<int>(stage.level.sticks.size()), target.sticks);
            EXPECT_EQ(static_cast<int>(stage.level.locked.size()), target.lockedHoles);
            EXPECT_TRUE(levels::ReadabilityProblems(stage.level).empty());
            // The plain search visits states without any guidance, so it is run for level 25 and
            // left out for level 120.
            if (level <= 40) {
                EXPECT_EQ(static_cast<int>(stage.solution.moves.size()), BreadthFirst(model));
            }
            EXPECT_EQ(Play(model, stage.solution.moves), 0);
            // Moves to spare beyond the optimum: a limit of 12 with a solution of 9 moves gives a
            // slack of 3.
            const int slack = stage.level.moveCount - static_cast<int>(stage.solution.moves.size());
            EXPECT_GE(slack, target.minSlack);
            EXPECT_LE(slack, target.maxSlack);
        }
    }
}

TEST(SolverTest, SharedScrewsPassThroughTwoSticksAndFreeHolesThinOutAlongTheCurve) {
    levels::StageTarget target = levels::CurveTarget(150, levels::LevelRole::Normal);
    EXPECT_EQ(target.freeHoles, 2);
    EXPECT_GE(target.coveredHoles, 2);
    target.candidates = 1;
    const auto stage = levels::GenerateStage(target, "seeded", {.seed = 7, .maxAttempts = 3000});
    // Counts the stick holes on each plate hole. A count of 2 or more means that a screw there
    // passes through several sticks.
    std::map<int, int> through;
    for (const auto& stick : stage.level.sticks)
        for (const auto& h : stick.holes)
            if (h) ++through[*h];
    int shared = 0;
    for (const auto& [hole, sticks] : through) shared += sticks >= 2;
    EXPECT_GE(shared, 1);
    EXPECT_EQ(levels::CurveTarget(20, levels::LevelRole::Normal).freeHoles, 4);
}

TEST(SolverTest, GreedyTakesAFreeingMoveAndStopsAtTheLimit) {
    const BoardModel model(Level(kPlank));
    const auto twoMoves = levels::PlayGreedy(model, 5);
    EXPECT_TRUE(twoMoves.solved);
    // Moves name plate holes: the screw on hole 0 goes to 2 and the one on hole 1 to 3. With a
    // limit of 1 the second move is missing and the plank stays up.
    EXPECT_EQ(twoMoves.moves, (std::vector<Move>{{0, 2}, {1, 3}}));
    EXPECT_FALSE(levels::PlayGreedy(model, 1).solved);
}
