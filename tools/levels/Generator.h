#pragma once
// Seeded level generator. A stage's place on the difficulty curve is a StageTarget: how many
// sticks of which shapes, laid out by which template, how many screws pass through two or three
// sticks, how many plate holes are free, covered until a stick falls, or locked. The generator
// lays out boards for it, keeps those the solver proves and that read clearly, lets a simulated
// population of players (Players.h) play each, chooses the move limit that brings their win rate
// nearest the target's, and keeps the board that comes nearest.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/LevelDescription.h"
#include "tools/levels/Players.h"
#include "tools/levels/Solver.h"

namespace levels {

// How sticks are laid onto the plate: anywhere; in pairs mirrored about the plate's middle;
// round a centre like spokes; or in overlapping rows stacked from the top down.
enum class LayoutTemplate { Uniform, Mirror, Radial, Stacked };

const char* TemplateName(LayoutTemplate layout);

struct StageTarget {
    int sticks = 2;
    int maxScrewsPerStick = 2;          // 2 or 3
    std::vector<std::string> shapes;    // the shapes this stage may use
    std::vector<std::string> mustHave;  // at least one stick of each (the shape quota)
    LayoutTemplate layout = LayoutTemplate::Uniform;
    int freeHoles = 3;
    int coveredHoles = 0;  // empty plate holes under a stick, freed when it falls
    int lockedHoles = 0;
    int sharedScrews = 0;      // screws that pass through two sticks
    bool tripleScrew = false;  // one shared screw passes through a third stick as well
    int minOptimum = 1, maxOptimum = 99;
    int minSlack = 1, maxSlack = 8;  // the move limit is the optimum plus a slack in this range
    double winRate = 0.8;            // the share of simulated players that should win
    double tolerance = 0.03;         // near enough to stop looking
    int candidates = 30;             // readable, proven boards compared before choosing
};

// The parts of the level set the curve is made of.
enum class LevelRole { Normal, Hard, Spike, Boss, Challenge };

// Where level `number` (1-based) of the normal list sits on the curve.
StageTarget CurveTarget(int number, LevelRole role);
// The win rate the curve asks of level `number` in that role.
double CurveWinRate(int number, LevelRole role);

inline constexpr int kSimulatedPlays = 240;

struct GeneratedStage {
    LevelDescription level;
    Solution solution;
    double winRate = 0;
    int attempts = 0;
};

struct GeneratorOptions {
    uint64_t seed = 1;
    int maxAttempts = 6000;
    uint64_t playerSeed = 1;  // the simulated players' seed (PlayerSeed of the stage)
    // Extra acceptance test (the validator's real replay); empty: none.
    std::function<bool(const LevelDescription&, const Solution&)> accept;
};

// Throws std::runtime_error naming `name` when no board fits within maxAttempts.
GeneratedStage GenerateStage(const StageTarget& target, const std::string& name,
                             const GeneratorOptions& options);

// The move limit in [optimum + minSlack, optimum + maxSlack] whose win rate is nearest `winRate`.
int ChooseLimit(const PlayerPopulation& players, int optimum, const StageTarget& target);

}  // namespace levels
