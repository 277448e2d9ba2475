#pragma once
// The level set's difficulty curve: which levels are made by hand, which are hard or spikes,
// which have several stages, the targets the generator works to, and the measure of the set as
// shipped (per level: optimum, slack, sticks, screws, holes, shapes and the simulated players'
// win rate) with the rules the curve must keep.

#include <string>
#include <vector>

#include "tools/levels/Generator.h"
#include "tools/levels/LevelSet.h"

namespace levels {

// Levels 1 to 10 teach one idea each and are authored by hand.
inline constexpr int kHandMadeLevels = 10;

// Every tenth level a spike, every other fifth a hard level (from level 11 on).
LevelRole RoleOf(int number);
// Stages of level `number`: level 8 (by hand) and every sixth level from 14 have two or three.
int StagesOf(int number);
// The target of stage `stage` (1-based) of `stages`: the level's win rate is the product of its
// stages', and the first stages are a stick smaller, in the same template and shapes.
StageTarget StageOfLevel(int number, int stage, int stages);

struct StageMeasure {
    std::string stage;
    int optimum = -1, limit = 0, sticks = 0, screws = 0, freeHoles = 0, coveredHoles = 0, lockedHoles = 0;
    std::vector<std::string> shapes;
    double winRate = 0;
};
StageMeasure MeasureStage(const LevelSet& set, const std::string& stage);

struct LevelMeasure {
    int number = 0;
    std::vector<StageMeasure> stages;
    double winRate = 1;  // of the whole level: every stage won
};
std::vector<LevelMeasure> MeasureLevels(const LevelSet& set);

// A boss one or two sticks bigger than the levels round its offer level and with at least 30%
// more optimum moves.
StageTarget BossTarget(const LevelSet& set, int offerLevel);

// One line per broken rule of the curve; empty when the set keeps them all.
std::vector<std::string> CurveProblems(const LevelSet& set, const std::vector<LevelMeasure>& levels);

// The table per block of ten levels, as text.
std::string CurveTable(const std::vector<LevelMeasure>& levels);

}  // namespace levels
