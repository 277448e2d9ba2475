// One steady-state frame of the game on its heaviest hand-made board (hand-made level 5: eight
// sticks, thirteen screws): every registered system, the tween and event passes and the physics
// steps of that frame, against the Box2D steps alone for the same bodies. Reports the median frame,
// the median step, the ratio of the two (per frame, for the steps a frame takes on average) and our
// own heap allocations per frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/tween/TweenPlugin.h"
#include "engine/ecs/EngineRef.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/boosters/BoosterComponents.h"
#include "game/installer/GameComponents.h"
#include "game/types/StickComponents.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HandmadeContent.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHeaviestLevel = 5;

struct Game {
    fs::path data = fs::temp_directory_path() / ("screw_frame_bench_" + std::to_string(::getpid()));
    std::unique_ptr<engine::render::SpriteFactory> sprites;
    std::unique_ptr<test_support::GameHarness> harness;
    engine::physics::Physics2D* physics = nullptr;
    engine::Application* app = nullptr;

    Game() {
        fs::remove_all(data);
        test_support::ResetGameProcess(data, false);
        sprites = std::make_unique<engine::render::SpriteFactory>(60.0f);
        engine::render::SpriteLibrary::InstallStandard(*sprites);
        {
            engine::ecs::World scratch;
            Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(scratch);
            Zelvo::DataManager saved(scratch);
            for (int i = 1; i < kHeaviestLevel; ++i) saved.LevelUp();
            Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(scratch);
        }
        harness = std::make_unique<test_support::GameHarness>(test_support::HandmadeContent());
        physics = harness->physics.get();
        app = harness->app.get();
        harness->scenes->LoadScene("main");
        // Loading screen gone, board bound, every stick settled against its screws.
        harness->Frames(240);
    }
    ~Game() {
        harness.reset();
        fs::remove_all(data);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_SteadyFrame(benchmark::State& state) {
    Game game;
    std::vector<double> frames, steps;
    long allocations = 0;
    long frameCount = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        auto t0 = std::chrono::steady_clock::now();
        game.app->RunFrame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        ++frameCount;
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());

        // The same bodies stepped by Box2D alone, outside the frame's timing.
        state.PauseTiming();
        auto s0 = std::chrono::steady_clock::now();
        game.physics->world().native().Step(engine::physics::kFixedStep, engine::physics::kVelocityIterations,
                                            engine::physics::kPositionIterations);
        auto s1 = std::chrono::steady_clock::now();
        steps.push_back(std::chrono::duration<double, std::micro>(s1 - s0).count());
        state.ResumeTiming();
    }
    const double stepsPerFrame = kFrame / engine::physics::kFixedStep;
    const double frameUs = Median(frames), stepUs = Median(steps);
    state.counters["frame_us"] = frameUs;
    state.counters["box2d_step_us"] = stepUs;
    state.counters["steps_per_frame"] = stepsPerFrame;
    state.counters["frame_over_box2d"] = stepUs > 0 ? frameUs / (stepUs * stepsPerFrame) : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frameCount);
    state.counters["bodies"] = static_cast<double>(game.physics->world().bodyCount());
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The frame just after the hammer's "StartHit" on the same board: the strike animation plays,
// the hammer's tweens have ended, the stick waits for its sparks. One strike per iteration (each
// takes a stick off the board), set up outside the timing as a tap on a stick would.
void BM_HammerStrikeFrame(benchmark::State& state) {
    Game game;
    engine::ecs::World& world = *engine::ecs::World::Default();
    std::vector<double> frames;
    long allocations = 0;
    long frameCount = 0;
    int strikes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ecs::Entity target;
        Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::Transform>> sticks(world);
        sticks.ForEach([&](engine::ecs::Entity e, StickComponent&, engine::ecs::EngineRef<engine::Transform>& t) {
            if (target.IsNull() && !world.Has<StickRemoveBoosterAnimComponent>(e)) {
                target = e;
                engine::Vector3 at = t->position();
                at.z = -1;
                world.Set(e, StickRemoveBoosterAnimComponent{.targetPos = at});
            }
        });
        world.Set(world.CreateEntity(), StickRemoveBoosterComponent{});
        while (world.IsAlive(target) && world.Get<StickRemoveBoosterAnimComponent>(target).stateIndex != 4)
            game.harness->Frames(1);
        strikes += world.IsAlive(target) ? 1 : 0;
        state.ResumeTiming();

        const long before = bench::AllocationCount();
        auto t0 = std::chrono::steady_clock::now();
        game.app->RunFrame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        ++frameCount;
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());

        state.PauseTiming();
        game.harness->Frames(60);  // sparks, removal, the delayed check
        state.ResumeTiming();
    }
    state.counters["frame_us"] = Median(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frameCount);
    state.counters["strikes"] = static_cast<double>(strikes);
}
BENCHMARK(BM_HammerStrikeFrame)->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
