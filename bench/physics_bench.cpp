// Physics step cost on a full board: 40 sticks pinned by 80 screws, stepped while everything is
// pinned, while every stick swings on its last screw, and through scripted play in which screws
// are taken out one by one and sticks fall into the checker and are removed. Each run reports the
// median, 99th percentile and worst single step, since a rare long step is what drops a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/BoardFixture.h"

using namespace board_fixture;

namespace {

constexpr int kSticks = 40;

// Boards 0, 1, 2: of the first forty seeds whose board takes all 40 sticks (each with two screws
// of its own), the three with the longest steps before the remedy: layouts that heap sticks up.
uint64_t BoardSeed(int board = 0) {
    static const uint64_t seeds[] = {22, 23, 3};
    return seeds[static_cast<size_t>(board) % std::size(seeds)];
}

double ThreadCpuMicros() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Wall time per step, and the thread's CPU time, which leaves out the moments another process
// had the core: on a shared machine the wall-clock worst step is often just that.
struct StepTimes {
    std::vector<double> us, cpu;
    long allocations = 0;  // our own operator new calls inside timed steps (Box2D's pools use malloc)
    template <class F>
    void Step(F&& f) {
        long before = bench::AllocationCount();
        double c0 = ThreadCpuMicros();
        auto t0 = std::chrono::steady_clock::now();
        f();
        auto t1 = std::chrono::steady_clock::now();
        double c1 = ThreadCpuMicros();
        allocations += bench::AllocationCount() - before;
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(c1 - c0);
    }
    void Report(benchmark::State& state) {
        state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(us.size());
        std::sort(us.begin(), us.end());
        std::sort(cpu.begin(), cpu.end());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[us.size() * 99 / 100];
        state.counters["worst_us"] = us.back();
        state.counters["worst_cpu_us"] = cpu.back();
        state.counters["steps"] = static_cast<double>(us.size());
    }
};

struct Board {
    PhysicsWorld2D world;
    GeneratedBoard board;
    // simplify: free sticks use their outline alone; continuous: Box2D's time-of-impact pass.
    explicit Board(bool simplify = true, bool continuous = false, int which = 0) {
        world.SetCollisionMatrix(BoardMatrix());
        world.SetContinuousPhysics(continuous);
        board = GenerateBoard(world, kSticks, BoardSeed(which), simplify);
        for (int i = 0; i < 100; ++i) world.Step();  // drop onto the screws
    }
};

void BM_Pinned(benchmark::State& state) {
    StepTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        Board b(true, state.range(0) != 0);
        state.ResumeTiming();
        for (int i = 0; i < 2000; ++i) times.Step([&] { b.world.Step(); });
    }
    Board sample;
    state.counters["sticks"] = static_cast<double>(sample.board.sticks.size());
    state.counters["screws"] = static_cast<double>(sample.board.screws.size());
    times.Report(state);
}

void BM_Swinging(benchmark::State& state) {
    StepTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        Board b(state.range(0) != 0);
        for (size_t s = 1; s < b.board.screws.size(); s += 2) b.world.DestroyBody(b.board.screws[s]);
        state.ResumeTiming();
        for (int i = 0; i < 2000; ++i) times.Step([&] { b.world.Step(); });
    }
    times.Report(state);
}

void BM_ScriptedPlay(benchmark::State& state) {
    StepTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        Board b(state.range(0) != 0, state.range(1) != 0, static_cast<int>(state.range(2)));
        std::vector<BodyId> order = b.board.screws;
        Rng rng(99);
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rng.Next() % i]);
        struct Removal {
            BodyId body;
            int step;
        };
        std::vector<Removal> removals;
        std::vector<BodyId> counted;
        size_t next = 0;
        state.ResumeTiming();
        for (int step = 0; step < 10000; ++step) {
            // A move every 2 s: the screw leaves the board.
            if (step % 100 == 0 && next < order.size()) b.world.DestroyBody(order[next++]);
            // Sticks that reached the checker go half a second later, as the level's checker does.
            for (auto it = removals.begin(); it != removals.end();) {
                if (it->step <= step) {
                    b.world.DestroyBody(it->body);
                    it = removals.erase(it);
                } else {
                    ++it;
                }
            }
            times.Step([&] { b.world.Step(); });
            for (const TriggerEvent& e : b.world.triggerEvents()) {
                if (e.phase != TriggerPhase::Enter || e.trigger != b.board.checker) continue;
                BodyId stick = b.world.bodyOf(e.other);
                if (std::find(counted.begin(), counted.end(), stick) != counted.end()) continue;
                counted.push_back(stick);
                removals.push_back({stick, step + 25});
            }
        }
        state.counters["fallen"] = static_cast<double>(counted.size());
        state.counters["seed"] = static_cast<double>(BoardSeed(static_cast<int>(state.range(2))));
    }
    times.Report(state);
}

// The same play through the scene components: objects, transforms and trigger callbacks on top
// of the world step above. The difference is the scene layer's share.
struct CheckerListener : engine::Component, engine::physics::ITriggerListener {
    std::vector<engine::GameObject*> entered;
    void OnTriggerEnter2D(engine::physics::Collider2D& other) override {
        engine::GameObject* o = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : nullptr;
        if (o && std::find(entered.begin(), entered.end(), o) == entered.end()) entered.push_back(o);
    }
};

void BM_ScenePlay(benchmark::State& state) {
    using namespace engine;
    StepTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager scenes{"content"};
        Physics2D physics;
        physics.SetCollisionMatrix(BoardMatrix());
        Scene* scene = scenes.CreateScene("board");
        BoardPlan plan = PlanBoard(kSticks, BoardSeed());
        for (const PlacedStick& p : plan.sticks) {
            GameObject* o = scene->CreateGameObject(std::string(p.shape->name));
            o->SetActive(false);
            o->SetLayer(p.layer);
            o->transform()->SetPositionAndRotation({p.pos.x, p.pos.y, 0}, Quaternion::Euler(0, 0, p.deg));
            auto* rb = o->AddComponent<physics::Rigidbody2D>();
            rb->useAutoMass = true;
            rb->angularDrag = 2;
            auto* poly = o->AddComponent<physics::PolygonCollider2D>();
            poly->paths.push_back(p.shape->outline);
            for (Vector2 h : p.holes)
                poly->paths.push_back(geometry::HolePath(h, kHoleRadius, kHoleSegments));
            o->SetActive(true);
        }
        std::vector<GameObject*> screws;
        for (Vector2 at : plan.screws) {
            GameObject* o = scene->CreateGameObject("Screw");
            o->SetLayer(kScrewLayer);
            o->transform()->SetPosition({at.x, at.y, 0});
            o->AddComponent<physics::Rigidbody2D>()->SetBodyType(physics::RigidbodyType2D::Kinematic);
            o->AddComponent<physics::CircleCollider2D>()->SetRadius(kScrewRadius);
            screws.push_back(o);
            GameObject* hole = scene->CreateGameObject("Hole");
            hole->SetLayer(kHoleTriggerLayer);
            hole->transform()->SetPosition({at.x, at.y, 0});
            auto* trigger = hole->AddComponent<physics::CircleCollider2D>();
            trigger->SetRadius(0.1f);
            trigger->SetTrigger(true);
        }
        GameObject* checker = scene->CreateGameObject("Checker");
        checker->SetLayer(kCheckerLayer);
        checker->transform()->SetPosition({0, -7.5f, 0});
        auto* box = checker->AddComponent<physics::BoxCollider2D>();
        box->SetSize({14, 2});
        box->SetTrigger(true);
        auto* heard = checker->AddComponent<CheckerListener>();
        heard->entered.reserve(plan.sticks.size());  // so that allocs counts the physics alone
        for (int i = 0; i < 100; ++i) physics.Step(physics::kFixedStep);

        std::vector<GameObject*> order = screws;
        Rng rng(99);
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rng.Next() % i]);
        std::vector<std::pair<GameObject*, int>> removals;
        size_t next = 0, seen = 0;
        state.ResumeTiming();
        for (int step = 0; step < 10000; ++step) {
            if (step % 100 == 0 && next < order.size()) order[next++]->SetActive(false);
            for (auto it = removals.begin(); it != removals.end();) {
                if (it->second <= step) {
                    it->first->SetActive(false);
                    it = removals.erase(it);
                } else {
                    ++it;
                }
            }
            times.Step([&] { physics.Step(physics::kFixedStep); });
            for (; seen < heard->entered.size(); ++seen)
                removals.push_back({heard->entered[seen], step + 25});
        }
        state.counters["fallen"] = static_cast<double>(heard->entered.size());
        state.PauseTiming();  // the scene and world go down untimed
        scenes.Clear();
        state.ResumeTiming();
    }
    times.Report(state);
}

}  // namespace

// Arguments: pinned (continuous), swinging (simplify), play (simplify, continuous, board). The
// shipped set-up is continuous 0, simplify 1; the others are the floor it is measured against.
BENCHMARK(BM_Pinned)
    ->ArgName("continuous")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Swinging)
    ->ArgName("simplify")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
// Three boards: how much a layout stacks sticks decides the worst step more than anything else.
BENCHMARK(BM_ScriptedPlay)
    ->ArgNames({"simplify", "continuous", "board"})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 1, 1})
    ->Args({1, 0, 2})
    ->Args({0, 1, 2})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenePlay)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
