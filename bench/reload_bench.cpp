// A level end to the first frame of the next world: the main scene reloads with a 60-object level
// scene under it. Also the heap in use after 1,000 reloads against after 10 (goal: no growth).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/types/LevelEvents.h"
#include "tests/support/GameHarness.h"

namespace {

struct Game {
    std::unique_ptr<test_support::GameHarness> harness;

    Game() {
        test_support::ResetGameProcess(std::filesystem::temp_directory_path() / "screw_reload_bench", false);
        harness = std::make_unique<test_support::GameHarness>(std::string(SCREW_SOURCE_DIR) +
                                                              "/bench/content/reload");
        harness->scenes->LoadScene("main");
        Frames(3);
    }
    void Frames(int n) { harness->Frames(n); }
    bool LevelEntityExists() {
        Zelvo::Ecs::Query<LevelStateComponent> q(*engine::ecs::World::Default());
        return !Zelvo::Ecs::QueryExtensions::IsEmpty(q);
    }
    // From the frame that sees LevelEndEvent to the end of the new world's first frame.
    double ReloadSeconds() {
        Zelvo::Ecs::EventSystem::SendEvent(*engine::ecs::World::Default(), LevelEndEvent{});
        Frames(1);  // the event becomes visible
        const uint64_t old = engine::ecs::World::Default()->serial();
        const auto start = std::chrono::steady_clock::now();
        int guard = 0;
        while ((engine::ecs::World::Default()->serial() == old || !LevelEntityExists()) && guard++ < 100)
            Frames(1);
        const auto end = std::chrono::steady_clock::now();
        Frames(2);  // the level scene's load completes
        return std::chrono::duration<double>(end - start).count();
    }
};

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void BM_LevelEndToNextWorld(benchmark::State& state) {
    Game game;
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(game.ReloadSeconds());
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2] * 1e6;
    state.counters["worst_us"] = samples.back() * 1e6;
}
BENCHMARK(BM_LevelEndToNextWorld)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_HeapAfterReloads(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        for (int i = 0; i < 10; ++i) game.ReloadSeconds();
        const double after10 = static_cast<double>(HeapInUse());
        for (int i = 10; i < 1000; ++i) game.ReloadSeconds();
        const double after1000 = static_cast<double>(HeapInUse());
        state.counters["heap_after_10_KiB"] = after10 / 1024;
        state.counters["heap_after_1000_KiB"] = after1000 / 1024;
        state.counters["growth_KiB"] = (after1000 - after10) / 1024;
    }
}
BENCHMARK(BM_HeapAfterReloads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
