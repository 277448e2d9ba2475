// A level end to the first frame of the next world: the main scene reloads with a 60-object level
// scene under it. Also the heap in use after 1,000 reloads against after 10 (goal: no growth), and
// the shipped level set won and left level after level: each level's end to the first frame in
// which the next level's board stands, over 1,000 levels (median, 99th percentile, worst, and the
// worst in the thread's own CPU time, which leaves out the moments another process had the core).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/types/LevelEvents.h"
#include "game/types/StickComponents.h"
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
        game.harness->scenes->SetKeepsLoadEvents(false);  // as in a run that writes no report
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

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool BoardStands() {
    Zelvo::Ecs::Query<StickComponent> q(*engine::ecs::World::Default());
    return !Zelvo::Ecs::QueryExtensions::IsEmpty(q);
}

// The shipped catalogue from its first level, without the road map: every level is won (the
// record moves on) and left, and the next one loads, as a player goes from level to level.
void BM_ShippedLevelToNext(benchmark::State& state) {
    // The shipped scenes name the standard sprites: the library is filled once, as the game does.
    static const auto sprites = [] {
        auto f = std::make_unique<engine::render::SpriteFactory>(60.0f);
        engine::render::SpriteLibrary::InstallStandard(*f);
        return f;
    }();
    const auto data = std::filesystem::temp_directory_path() / "screw_reload_bench_shipped";
    std::filesystem::remove_all(data);
    test_support::ResetGameProcess(data, false);
    test_support::GameHarness harness(std::string(SCREW_SOURCE_DIR) + "/content");
    harness.session->content().levelDatabase.loadingScreenOpen = false;
    harness.scenes->LoadScene("main");
    harness.Frames(3);
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        Zelvo::Ecs::EventSystem::SendEvent(*engine::ecs::World::Default(), LevelSuccessEvent{});
        harness.Frames(2);
        Zelvo::Ecs::EventSystem::SendEvent(*engine::ecs::World::Default(), LevelEndEvent{});
        harness.Frames(1);  // the event becomes visible
        const uint64_t old = engine::ecs::World::Default()->serial();
        const double c0 = ThreadCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        int guard = 0;
        while ((engine::ecs::World::Default()->serial() == old || !BoardStands()) && guard++ < 100)
            harness.Frames(1);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = ThreadCpuSeconds();
        if (guard > 100) {
            state.SkipWithError("the next level's board never stood");
            break;
        }
        wall.push_back(std::chrono::duration<double>(t1 - t0).count());
        cpu.push_back(c1 - c0);
        harness.Frames(2);
    }
    std::filesystem::remove_all(data);
    if (wall.empty()) return;
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_us"] = wall[wall.size() / 2] * 1e6;
    state.counters["p99_us"] = wall[wall.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = wall.back() * 1e6;
    state.counters["median_cpu_us"] = cpu[cpu.size() / 2] * 1e6;
    state.counters["worst_cpu_us"] = cpu.back() * 1e6;
}
BENCHMARK(BM_ShippedLevelToNext)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
