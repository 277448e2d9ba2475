// The tween pass: 1,000 animated objects, each with a list of two endless tweens (a ping-pong
// move and a looping scale), against the floor of evaluating and writing the same tweens in a
// plain loop. Also counts heap allocations in a steady pass (the goal is none).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/AnimationCurve.h"
#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenExtension.h"
#include "framework/tween/TweenLib.h"
#include "framework/tween/TweenPlugin.h"

namespace {

using engine::Vector3;
using namespace Zelvo::Ecs::Tween;

constexpr int kEntities = 1000;
constexpr int kTweensPerEntity = 2;
constexpr float kFrame = 1.0f / 60;

TweenListPtr TwoTweens(int i) {
    const auto& curve = EaseCurveDatabase::EaseInOutSine();
    auto list = std::make_shared<TweenList>();
    const float x = static_cast<float>(i % 40);
    list->Add(TweenExtension::SetLoop(TweenLib::MoveTween(curve, 1.5f, Vector3{x, 0, 0}, Vector3{x, 3, 0}, 0),
                                      -1, TweenLoopType::PingPong));
    list->Add(TweenExtension::SetLoop(TweenLib::ScaleTween(curve, 0.7f, Vector3{1.2f, 1.2f, 1}, 0), -1,
                                      TweenLoopType::Linear));
    return list;
}

struct AnimatedScene {
    engine::SceneManager scenes;
    engine::Scene* scene = scenes.CreateScene("bench");
    engine::ecs::World world;

    AnimatedScene() {
        TweenPlugin().Initialize(world);
        for (int i = 0; i < kEntities; ++i) {
            const auto entity = world.CreateEntity();
            world.Set(entity,
                      engine::ecs::EngineRef<engine::Transform>{scene->CreateGameObject("o")->transform()});
            world.Set(entity, TransformTweenComponent(TwoTweens(i)));
        }
    }
};

void BM_TweenPass(benchmark::State& state) {
    AnimatedScene game;
    for (int i = 0; i < 120; ++i) game.world.Update(kFrame);  // start values captured, capacities settled
    // Counted over untimed passes, so the benchmark library's own bookkeeping stays out of it.
    constexpr int kCountedPasses = 1000;
    const long before = bench::AllocationCount();
    for (int i = 0; i < kCountedPasses; ++i) game.world.Update(kFrame);
    const long allocations = bench::AllocationCount() - before;
    for (auto _ : state) game.world.Update(kFrame);
    const double tweens = static_cast<double>(state.iterations()) * kEntities * kTweensPerEntity;
    state.counters["ns_per_tween"] =
        benchmark::Counter(tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(kCountedPasses));
}
BENCHMARK(BM_TweenPass)->Unit(benchmark::kMicrosecond);

// The same tweens advanced and written by a plain loop: no world, no lists, no end-action checks.
void BM_TweenFloor(benchmark::State& state) {
    engine::SceneManager scenes;
    engine::Scene* scene = scenes.CreateScene("floor");
    std::vector<TweenListPtr> lists;
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < kEntities; ++i) {
        lists.push_back(TwoTweens(i));
        transforms.push_back(scene->CreateGameObject("o")->transform());
    }
    for (auto _ : state) {
        for (size_t i = 0; i < lists.size(); ++i) {
            auto& move = static_cast<IPositionTween&>((*lists[i])[0]);
            auto& scale = static_cast<ILocalScaleTween&>((*lists[i])[1]);
            move.CurrentTime += kFrame;
            scale.CurrentTime += kFrame;
            transforms[i]->SetPosition(move.Evaluate(move.EvaluateTime()));
            transforms[i]->SetLocalScale(scale.Evaluate(scale.EvaluateTime()));
        }
        benchmark::ClobberMemory();
    }
    const double tweens = static_cast<double>(state.iterations()) * kEntities * kTweensPerEntity;
    state.counters["ns_per_tween"] =
        benchmark::Counter(tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
