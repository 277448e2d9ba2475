#pragma once
// Seeded level generator: lays out random boards for a place on the difficulty curve and keeps
// the first one the solver proves and the curve accepts (optimum, slack under the move limit, a
// greedy player failing where the curve asks for it).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/LevelDescription.h"
#include "tools/levels/Solver.h"

namespace levels {

struct StageTarget {
    int sticks = 2;
    int maxScrewsPerStick = 2;
    std::vector<std::string> shapes;
    int freeHoles = 3;
    int lockedHoles = 0;
    int minOptimum = 1, maxOptimum = 99;
    int minSlack = 5, maxSlack = 7;
    bool greedyFails = false;
};

// Where level `number` (1-based) of the normal list sits on the curve; `hard` tightens it.
StageTarget CurveTarget(int number, bool hard);

struct GeneratedStage {
    LevelDescription level;
    Solution solution;
    int attempts = 0;
};

struct GeneratorOptions {
    uint64_t seed = 1;
    int maxAttempts = 4000;
    // Extra acceptance test (the validator's real replay); empty: none.
    std::function<bool(const LevelDescription&, const Solution&)> accept;
};

// Throws std::runtime_error naming `name` when no board fits within maxAttempts.
GeneratedStage GenerateStage(const StageTarget& target, const std::string& name,
                             const GeneratorOptions& options);

}  // namespace levels
