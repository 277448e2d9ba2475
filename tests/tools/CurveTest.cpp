/*
 * Checks the level tools that judge a stage by simulated play, by its place on the difficulty
 * curve and by how clearly its board reads. The player tests turn one small JSON board into a
 * BoardModel and ask it for win rates and covered holes. The curve tests compare roles, stage
 * counts and win rates by level number, then give CurveProblems a series taken from the curve
 * itself and a copy with faults put in. The readability test works the other way round: a faulty
 * board first, then the same board with its faults removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levels/BoardModel.h"
#include "tools/levels/Curve.h"
#include "tools/levels/Players.h"
#include "tools/levels/Readability.h"

namespace {

levels::LevelDescription Level(const char* text) {
    return levels::ParseLevelDescription(engine::Json::parse(text), "test.json");
}

// A plank pinned at both ends with two free holes: the first screw out leaves it swinging on the
// other, and the swing passes over hole 2 while it hangs clear of it.
const char* kSwing = R"({
    "moveCount": 4,
    "holes": [[-0.78, 1.5], [0.78, 1.5], [-0.2, 0.2], [1.5, -2]],
    "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1.5], "holes": [0, null, 1]}],
    "screws": [0, 1]})";

TEST(PlayersTest, WinRateGrowsWithTheLimitAndTheSameSeedPlaysTheSameGames) {
    const levels::BoardModel model(Level(kSwing));
    const auto players = levels::SimulatePlayers(model, 200, 5);
    // Two screws pin the plank and one move can take out one of them at most, so no game may count
    // as won at this limit.
    EXPECT_EQ(players.WinRate(1), 0);
    EXPECT_LE(players.WinRate(2), players.WinRate(4));
    // 4 is the moveCount the board itself sets, so more than half of the simulated games must be
    // won within the level's own limit.
    EXPECT_GT(players.WinRate(4), 0.5);
    EXPECT_EQ(levels::SimulatePlayers(model, 200, 5).winningMoves, players.winningMoves);
}

TEST(PlayersTest, AtAPlayersPaceAHangingStickCoversOnlyWhereItHangs) {
    levels::BoardModel model(Level(kSwing));
    // Screw 1 out: the plank hangs from hole 0, straight down, its swing passing hole 2.
    const levels::HoleMask screws = levels::HoleMask{1} << 0;
    // The masks hold one bit per hole: screws has just bit 0 set, and 1 << 2 picks out hole 2 at
    // (-0.2, 0.2).
    EXPECT_TRUE(model.CoveredBy(0, screws) & (levels::HoleMask{1} << 2)) << "strict: the whole swing";
    // This changes the model in place, so the strict answer has to be asked for before it. Board
    // and screws stay the same, which leaves the mode as the one difference between the two
    // answers.
    model.SetSettled(true);
    EXPECT_FALSE(model.CoveredBy(0, screws) & (levels::HoleMask{1} << 2)) << "settled: where it hangs";
}

TEST(CurveTest, RolesStagesAndTargetsFollowTheCurve) {
    struct Case {
        int level;
        levels::LevelRole role;
        int stages;
    };
    // Level 5 is still Normal although 15 is Hard and 20 a Spike. Stage counts don't follow the
    // role: the Normal levels 5, 8 and 14 have one, two and three, and 21 is back to one.
    for (const Case& c : std::vector<Case>{{5, levels::LevelRole::Normal, 1},
                                           {8, levels::LevelRole::Normal, 2},
                                           {14, levels::LevelRole::Normal, 3},
                                           {15, levels::LevelRole::Hard, 1},
                                           {20, levels::LevelRole::Spike, 2},
                                           {21, levels::LevelRole::Normal, 1}}) {
        EXPECT_EQ(levels::RoleOf(c.level), c.role) << c.level;
        EXPECT_EQ(levels::StagesOf(c.level), c.stages) << c.level;
    }
    // Harder every fifth level, a spike every tenth, and still falling after level 50.
    EXPECT_LT(levels::CurveWinRate(15, levels::LevelRole::Hard),
              levels::CurveWinRate(14, levels::LevelRole::Normal));
    EXPECT_LT(levels::CurveWinRate(20, levels::LevelRole::Spike),
              levels::CurveWinRate(15, levels::LevelRole::Hard));
    // Both sides use the Normal role, so the difference can come from the level number alone.
    EXPECT_LT(levels::CurveWinRate(190, levels::LevelRole::Normal),
              levels::CurveWinRate(60, levels::LevelRole::Normal));
    EXPECT_GT(levels::CurveTarget(180, levels::LevelRole::Normal).sticks,
              levels::CurveTarget(20, levels::LevelRole::Normal).sticks);
}

TEST(CurveTest, ProblemsNameACliffAHardLevelNoHarderThanItsNeighboursAndAFlatTail) {
    levels::LevelSet set;
    std::vector<levels::LevelMeasure> measured;
    for (int n = 1; n <= 200; ++n) {
        levels::LevelMeasure m;
        m.number = n;
        // Each win rate is exactly what the curve gives for that level and role, so the list has
        // the planned dips at hard levels and spikes but no other fault.
        m.winRate = levels::CurveWinRate(n, levels::RoleOf(n));
        measured.push_back(m);
    }
    // Planned dips must not be reported. This also shows that the problems found below come from
    // the edits to the copy.
    EXPECT_TRUE(levels::CurveProblems(set, measured).empty());

    auto broken = measured;
    // The list starts at level 1, so level n is at index n - 1: index 31 is level 32, set 0.4
    // below level 31, which the message gives as 40 points.
    broken[31].winRate = broken[30].winRate - 0.4;  // level 32 falls off a cliff
    broken[44].winRate = 0.99;                      // hard level 45 easier than its neighbours
    for (int n = 151; n <= 200; ++n) broken[n - 1].winRate = 0.9;
    const auto problems = levels::CurveProblems(set, broken);
    // Looks for a part of a message anywhere in the list, so the order of the problems and any
    // further ones don't matter.
    const auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("level 32: players' win rate drops 40 points")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("level 45: a hard level"));
    EXPECT_TRUE(has("levels 151 to 200"));
}

TEST(ReadabilityTest, AHoleUnderAStickEdgeAndStackedEmptyStickHolesAreNamed) {
    // Hole 2 sits 0.05 outside the plank's edge; the two planks' middle holes lie on each other.
    const auto level = Level(R"({
        "holes": [[-0.78, 1], [0.78, 1], [0, 1.27], [-0.78, -1], [0.78, -1], [1.4, -2]],
        "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1], "holes": [0, null, 1]},
                   {"shape": "NormalRectangle", "colour": "Blue", "position": [0, -1], "holes": [3, null, 4]},
                   {"shape": "NormalRectangle", "colour": "Green", "position": [0, -1.04], "rotation": 90,
                    "holes": [null, null, null]}],
        "screws": [0, 1, 3, 4]})");
    const auto problems = levels::ReadabilityProblems(level);
    ASSERT_FALSE(problems.empty());
    // The order counts here: the hole at the stick's edge has to be the first problem. Hole 2 is
    // 0.27 above the plank's centre line and 0.05 outside it, so the plank's half width is about
    // 0.22.
    EXPECT_NE(problems.front().find("hole 2 and stick 0"), std::string::npos) << problems.front();
    bool stacked = false;
    for (const auto& p : problems) stacked |= p.find("two empty stick holes") != std::string::npos;
    EXPECT_TRUE(stacked) << testing::PrintToString(problems);

    auto clear = level;
    // At y = 1.6 the hole is 0.6 from the centre line, well clear of the edge. Dropping the last
    // stick, the green one, takes away the second of the stacked holes.
    clear.holes[2] = {0, 1.6f};
    clear.sticks.pop_back();
    EXPECT_TRUE(levels::ReadabilityProblems(clear).empty())
        << testing::PrintToString(levels::ReadabilityProblems(clear));
}

}  // namespace
