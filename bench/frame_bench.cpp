// The game's frame where the player is: shipped stages played through with the solver's moves at a
// human pace (a light stage and the heaviest one of the catalogue), the heaviest board left idle
// once it has settled, and the frame of the hammer's strike on it. Every row reports, over its
// frames:
//
//   frames             frames measured (play: from the first tap to the frame the last stick is out)
//   allocs, worst_allocs          operator new calls in all and in the frame with most, made by
//                                 the frame's own thread
//   other_thread_allocs           operator new calls other threads made meanwhile (a scene read
//                                 ahead on a worker, which the unthrottled frames can overtake)
//   mallocs, worst_mallocs        C allocations besides those (Box2D, SDL, the C library)
//   median_us, p99_us, max_us     the frame's time, all of it: input, physics, systems, commits
//   p99_cpu_us, max_cpu_us        the same in the thread's own CPU time, which leaves out the
//                                 moments another process had the core (a shared machine)
//   box2d_us                      Box2D's own time inside those frames' physics steps (its profile)
//   frame_over_box2d              total frame time over total Box2D step time: same world, same
//                                 contacts, same frames, bodies awake as the play left them
//   awake_box2d_us, frame_over_awake_box2d (idle row)
//                                 Box2D alone stepping the same settled world with every body
//                                 kept awake, and the idle frame's median over it
//
// Box2D allocates through malloc from its block allocator in 16 KiB chunks and when a contact or a
// broad-phase buffer outgrows its pool; SDL is not used by a headless frame. Both show under mallocs.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Input.h"
#include "engine/ecs/EngineRef.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/services/SettingsStore.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/boosters/BoosterComponents.h"
#include "game/core/GameContent.h"
#include "game/data/DataManager.h"
#include "game/types/StickComponents.h"
#include "tests/support/GameHarness.h"
#include "tools/levels/BoardModel.h"
#include "tools/levels/LevelDescription.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/Solver.h"
#include "tools/validate/MovePlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHumanPaceFrames = 30;  // half a second between one landing and the next tap
constexpr int kPlaysPerRow = 3;

const std::string& ContentRoot() {
    static const std::string root = std::string(SCREW_SOURCE_DIR) + "/content";
    return root;
}

struct Stage {
    std::string name;
    levels::LevelDescription description;
    std::vector<levels::Move> moves;
};

// The lightest stage with more than one stick, and the heaviest (most sticks, then screws, then
// holes), of the shipped level set; both solved.
struct Stages {
    Stage light, heavy;
    Stages() {
        const levels::LevelSet set = levels::LoadLevelSet(ContentRoot() + "/levels");
        auto weight = [](const levels::LevelDescription& d) {
            return std::tuple(d.sticks.size(), d.screws.size(), d.holes.size());
        };
        bool first = true;
        for (const std::string& name : set.AllStages()) {
            levels::LevelDescription d = levels::LoadLevelDescription(set.DescriptionPath(name));
            if (d.sticks.size() < 2) continue;
            if (first || weight(d) < weight(light.description)) light = {name, d, {}};
            if (first || weight(d) > weight(heavy.description)) heavy = {name, d, {}};
            first = false;
        }
        for (Stage* s : {&light, &heavy}) s->moves = levels::Solve(levels::BoardModel(s->description)).moves;
    }
};

// Scenes name their sprites: the library is filled once per process, as the game does.
void InstallSprites() {
    static const auto factory = [] {
        auto f = std::make_unique<engine::render::SpriteFactory>(60.0f);
        engine::render::SpriteLibrary::InstallStandard(*f);
        return f;
    }();
}

const Stages& ShippedStages() {
    InstallSprites();
    static const Stages stages;
    return stages;
}

// Box2D's own time of the fixed steps run during the current frame.
class Box2dClock : public engine::IFrameHook {
  public:
    explicit Box2dClock(engine::physics::Physics2D& physics) : _physics(physics) {}
    void OnFixedStep(float) override { frameMs += _physics.world().native().GetProfile().step; }
    double frameMs = 0;

  private:
    engine::physics::Physics2D& _physics;
};

double ThreadCpuMicros() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Sample {
    double frameUs = 0, box2dUs = 0, cpuUs = 0;
    long allocs = 0, otherAllocs = 0, mallocs = 0;
};

// The game's input, which notes the first tap as it comes in: play, and with
// SCREW_TRACE_ALLOCATIONS set the allocation trace, starts inside that tap's frame.
class PlaySource : public engine::IEventSource {
  public:
    explicit PlaySource(replay::TapSource& taps) : _taps(taps) {}
    Events Poll(int64_t frame) override {
        const Events events = _taps.Poll(frame);
        if (!tapped && engine::Input::GetMouseButtonDown(0)) tapped = true;
        bench::TraceAllocations(tapped && Tracing());
        return events;
    }
    static bool Tracing() {
        static const bool trace = std::getenv("SCREW_TRACE_ALLOCATIONS") != nullptr;
        return trace;
    }
    bool tapped = false;

  private:
    replay::TapSource& _taps;
};

// One stage of the shipped catalogue as the only level, run from a fresh start of the game.
class StageRun {
  public:
    explicit StageRun(const Stage& stage) : _stage(stage) {
        fs::remove_all(_data);
        test_support::ResetGameProcess(_data, false);
        {
            // Energy below the maximum: the top bar's count-down is rewritten every frame.
            Zelvo::Data record;
            record.energyData = {.currentEnergy = 3, .lastEnergyTime = "", .saved = true};
            engine::SettingsStore store(_data / "settings.db");
            store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(record));
        }
        _harness = std::make_unique<test_support::GameHarness>(ContentRoot());
        GameContent& content = _harness->session->content();
        Zelvo::SceneLevel only;
        only.levelScenes = {{levels::LevelSet::SceneName(stage.name), stage.description.moveCount}};
        content.levelDatabase.levelList = {only};
        content.levelDatabase.loopStartIndex = 0;
        content.levelDatabase.loadingScreenOpen = false;
        _clock = std::make_unique<Box2dClock>(*_harness->physics);
        _harness->app->AddHook(_clock.get());
        _harness->app->SetEventSource(&_source);
        _request.sceneName = levels::LevelSet::SceneName(stage.name);
        _request.moveCount = stage.description.moveCount;
        _request.moves = stage.moves;
        _request.paceFrames = kHumanPaceFrames;
        _harness->scenes->LoadScene("main");
    }
    ~StageRun() {
        _harness->app->RemoveHook(_clock.get());
        _harness.reset();
        fs::remove_all(_data);
    }

    Sample Frame() {
        _clock->frameMs = 0;
        const long allocs = bench::AllocationCount(), own = bench::ThreadAllocationCount();
        const long mallocs = bench::MallocCount();
        const double c0 = ThreadCpuMicros();
        const auto t0 = std::chrono::steady_clock::now();
        _harness->app->RunFrame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        bench::TraceAllocations(false);
        Sample s;
        s.cpuUs = ThreadCpuMicros() - c0;
        s.allocs = bench::ThreadAllocationCount() - own;
        s.otherAllocs = bench::AllocationCount() - allocs - s.allocs;
        s.mallocs = bench::MallocCount() - mallocs;
        s.frameUs = std::chrono::duration<double, std::micro>(t1 - t0).count();
        s.box2dUs = _clock->frameMs * 1000;
        return s;
    }

    // The frames of play after the first tap's go through here, so that a profiler can take them
    // alone (valgrind --tool=callgrind --toggle-collect='*StageRun::PlayedFrame*'). With
    // SCREW_TRACE_ALLOCATIONS set, every allocation in the frames of play prints its call stack.
    [[gnu::noinline]] Sample PlayedFrame() { return Frame(); }

    // Plays the solver's moves; the frames from the first tap to the win. Fails the row on a loss.
    std::vector<Sample> Play(benchmark::State& state) {
        replay::MovePlayer player(_request, _taps, 0);
        replay::ReplayResult result;
        std::vector<Sample> played;
        played.reserve(4096);
        for (int64_t frame = 0; frame <= _request.maxFrames; ++frame) {
            const bool playing = _source.tapped;
            const Sample s = playing ? PlayedFrame() : Frame();
            if (_source.tapped) played.push_back(s);
            if (player.Step(frame, result)) break;
        }
        if (!result.won) state.SkipWithError((_stage.name + " not won: " + result.problem).c_str());
        return played;
    }

    // The board left alone until it has settled, then `frames` frames of it.
    std::vector<Sample> Idle(int frames) {
        for (int i = 0; i < 300; ++i) Frame();
        std::vector<Sample> idle;
        idle.reserve(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) idle.push_back(Frame());
        return idle;
    }

    size_t bodies() const { return _harness->physics->world().bodyCount(); }
    test_support::GameHarness& harness() { return *_harness; }

  private:
    const Stage& _stage;
    fs::path _data = fs::temp_directory_path() / ("screw_frame_bench_" + std::to_string(::getpid()));
    std::unique_ptr<test_support::GameHarness> _harness;
    std::unique_ptr<Box2dClock> _clock;
    replay::TapSource _taps;
    PlaySource _source{_taps};
    replay::ReplayRequest _request;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void Report(benchmark::State& state, const std::vector<Sample>& samples, size_t runs) {
    std::vector<double> times, cpu;
    double frameTotal = 0, box2dTotal = 0;
    long allocs = 0, otherAllocs = 0, mallocs = 0, worstAllocs = 0, worstMallocs = 0;
    for (const Sample& s : samples) {
        otherAllocs += s.otherAllocs;
        times.push_back(s.frameUs);
        cpu.push_back(s.cpuUs);
        frameTotal += s.frameUs;
        box2dTotal += s.box2dUs;
        allocs += s.allocs;
        mallocs += s.mallocs;
        worstAllocs = std::max(worstAllocs, s.allocs);
        worstMallocs = std::max(worstMallocs, s.mallocs);
    }
    const double perRun = 1.0 / static_cast<double>(std::max<size_t>(runs, 1));
    state.counters["frames"] = static_cast<double>(samples.size()) * perRun;
    state.counters["allocs"] = static_cast<double>(allocs) * perRun;
    state.counters["worst_allocs"] = static_cast<double>(worstAllocs);
    state.counters["other_thread_allocs"] = static_cast<double>(otherAllocs) * perRun;
    state.counters["mallocs"] = static_cast<double>(mallocs) * perRun;
    state.counters["worst_mallocs"] = static_cast<double>(worstMallocs);
    state.counters["median_us"] = Percentile(times, 0.5);
    state.counters["p99_us"] = Percentile(times, 0.99);
    state.counters["max_us"] = Percentile(times, 1.0);
    state.counters["p99_cpu_us"] = Percentile(cpu, 0.99);
    state.counters["max_cpu_us"] = Percentile(cpu, 1.0);
    state.counters["box2d_us"] = box2dTotal / static_cast<double>(std::max<size_t>(samples.size(), 1));
    state.counters["frame_over_box2d"] = box2dTotal > 0 ? frameTotal / box2dTotal : 0;
}

void BM_PlayStage(benchmark::State& state, bool heaviest) {
    const Stage& stage = heaviest ? ShippedStages().heavy : ShippedStages().light;
    state.SetLabel(stage.name + ", " + std::to_string(stage.moves.size()) + " moves");
    std::vector<Sample> all;
    size_t runs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPlaysPerRow; ++i) {
            StageRun run(stage);
            const std::vector<Sample> played = run.Play(state);
            all.insert(all.end(), played.begin(), played.end());
            ++runs;
        }
    }
    Report(state, all, runs);
}
BENCHMARK_CAPTURE(BM_PlayStage, light, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayStage, heaviest, true)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heaviest board settled and left alone: every body asleep, nothing tapped.
void BM_IdleFrame(benchmark::State& state) {
    const Stage& stage = ShippedStages().heavy;
    state.SetLabel(stage.name);
    std::vector<Sample> all;
    std::vector<double> awake;
    for (auto _ : state) {
        StageRun run(stage);
        const std::vector<Sample> idle = run.Idle(3000);
        all.insert(all.end(), idle.begin(), idle.end());
        state.counters["bodies"] = static_cast<double>(run.bodies());
        // The same world stepped by Box2D alone, every body woken before each step.
        b2World& world = run.harness().physics->world().native();
        std::vector<double> steps;
        for (int i = 0; i < 600; ++i) {
            for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
                if (b->GetType() != b2_staticBody) b->SetAwake(true);
            const auto t0 = std::chrono::steady_clock::now();
            world.Step(kFrame, engine::physics::kVelocityIterations, engine::physics::kPositionIterations);
            steps.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        awake.push_back(Percentile(steps, 0.5));
    }
    Report(state, all, 1);
    const double awakeUs = Percentile(awake, 0.5);
    state.counters["awake_box2d_us"] = awakeUs;
    state.counters["frame_over_awake_box2d"] = awakeUs > 0 ? state.counters["median_us"] / awakeUs : 0;
}
BENCHMARK(BM_IdleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame just after the hammer's "StartHit" on the heaviest board: the strike animation plays,
// the hammer's tweens have ended, the stick waits for its sparks. One strike per iteration (each
// takes a stick off the board), set up outside the measure as a tap on a stick would.
void BM_HammerStrikeFrame(benchmark::State& state) {
    const Stage& stage = ShippedStages().heavy;
    state.SetLabel(stage.name);
    StageRun run(stage);
    run.Idle(0);
    engine::ecs::World& world = *engine::ecs::World::Default();
    std::vector<Sample> strikes;
    for (auto _ : state) {
        engine::ecs::Entity target;
        Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::Transform>> sticks(world);
        sticks.ForEach(
            [&](engine::ecs::Entity e, StickComponent&, engine::ecs::EngineRef<engine::Transform>& t) {
                if (target.IsNull() && !world.Has<StickRemoveBoosterAnimComponent>(e)) {
                    target = e;
                    engine::Vector3 at = t->position();
                    at.z = -1;
                    world.Set(e, StickRemoveBoosterAnimComponent{.targetPos = at});
                }
            });
        world.Set(world.CreateEntity(), StickRemoveBoosterComponent{});
        while (world.IsAlive(target) && world.Get<StickRemoveBoosterAnimComponent>(target).stateIndex != 4)
            run.Frame();
        if (world.IsAlive(target)) strikes.push_back(run.Frame());
        for (int i = 0; i < 60; ++i) run.Frame();  // sparks, removal, the delayed check
        run.harness().CheckSystemErrors();
    }
    Report(state, strikes, 1);
    state.counters["strikes"] = static_cast<double>(strikes.size());
}
BENCHMARK(BM_HammerStrikeFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
