// A level end to the first frame of the next world: the main scene reloads with a 60-object level
// scene under it. Also the heap in use after 1,000 reloads against after 10 (goal: no growth).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/tween/TweenPlugin.h"
#include "framework/query/Query.h"
#include "game/core/GameComponents.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/LevelEvents.h"

namespace {

struct Game {
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Application> app;

    Game() {
        const auto data = std::filesystem::temp_directory_path() / "screw_reload_bench";
        std::filesystem::remove_all(data);
        engine::DataFolder::Set(data);
        engine::SettingsStore::CloseShared();
        LevelData::showRoadMap = false;
        GameContent::Forget();
        engine::ecs::World::ClearWorldPlugins();
        Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
        Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
        RegisterGameComponents(registry);
        scenes = std::make_unique<engine::SceneManager>(
            std::string(SCREW_SOURCE_DIR) + "/bench/content/reload", &registry);
        scenes->SetBuildOrder({"main"});
        engine::ApplicationOptions options;
        options.fixedFrameTime = 1.0f / 60;
        app = std::make_unique<engine::Application>(*scenes, options);
        scenes->LoadScene("main");
        Frames(3);
    }
    ~Game() {
        app.reset();
        scenes->Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0f / 60);
    }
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
