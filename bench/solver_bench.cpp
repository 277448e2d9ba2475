// Solve time of the hardest shipped stage (the one whose search visits the most boards), next to
// the cost of the model's move generation alone on its starting board, the search's floor.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tools/levels/BoardModel.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/Solver.h"

namespace {

struct Hardest {
    levels::LevelDescription level;
    std::string stage;
    size_t states = 0;
};

// Solves every stage once, on the first call, and keeps the result in a static. Both benchmarks
// call it before their timed loops, so this long search is never part of a measurement.
const Hardest& FindHardest() {
    static const Hardest hardest = [] {
        Hardest h;
        const levels::LevelSet set = levels::LoadLevelSet(std::string(SCREW_SOURCE_DIR) + "/content/levels");
        for (const std::string& stage : set.AllStages()) {
            levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
            const levels::Solution s = levels::Solve(levels::BoardModel(level));
            // With >= a tie goes to the later stage, and the first stage is accepted even if its
            // count is 0, so a non-empty set always yields a level.
            if (s.statesExplored >= h.states) {
                h = {level, stage, s.statesExplored};
            }
        }
        return h;
    }();
    return hardest;
}

void BM_SolveHardestStage(benchmark::State& state) {
    const Hardest& h = FindHardest();
    // Building the model happens outside the loop, so only the search is timed.
    const levels::BoardModel model(h.level);
    size_t moves = 0;
    for (auto _ : state) {
        const levels::Solution s = levels::Solve(model);
        moves = s.moves.size();
        benchmark::DoNotOptimize(moves);
    }
    // The board count comes from the search in FindHardest, while the move count comes from the
    // last timed solve.
    state.SetLabel(h.stage + ": " + std::to_string(moves) + " moves, " + std::to_string(h.states) +
                   " boards");
    state.counters["boards"] = static_cast<double>(h.states);
}
BENCHMARK(BM_SolveHardestStage)->Unit(benchmark::kMillisecond);

void BM_LegalMovesOnTheStartingBoard(benchmark::State& state) {
    const levels::BoardModel model(FindHardest().level);
    // Declared outside the loop so that its storage can be reused between iterations. The call to
    // Start is inside and is part of the measured time.
    std::vector<levels::Move> moves;
    for (auto _ : state) {
        model.LegalMoves(model.Start(), moves);
        benchmark::DoNotOptimize(moves.data());
    }
}
BENCHMARK(BM_LegalMovesOnTheStartingBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
