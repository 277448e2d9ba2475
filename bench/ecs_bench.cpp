// The framework's per-frame cost: a full frame of 60 systems, a two-component query walk against
// a plain loop over two vectors, and heap allocations in a steady-state frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"

namespace {

using engine::ecs::Entity;
using engine::ecs::World;
using Zelvo::Ecs::Query;

constexpr int kEntities = 2000;
constexpr int kTypes = 20;
constexpr int kSystems = 60;
// The 20 here sets the 5% share and is unrelated to kTypes: 2000 / 20 = 100 entities change per
// frame.
constexpr int kChangingPerFrame = kEntities / 20;  // 5%

// Each N makes a separate component type with the same one-float layout.
template <int N>
struct C {
    float v = 0;
};

struct Frame : Zelvo::Ecs::EventSystem::IEvent {
    int n = 0;
};

// Walks a two-component query and does a little arithmetic on each match.
template <int A, int B>
class WalkSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Query<C<A>, C<B>> _query;
    void Inject(Zelvo::Ecs::Injector& in) override { in(_query); }
    void OnUpdate(float dt) override {
        _query.ForEach([dt](Entity, C<A>& a, C<B>& b) { a.v += b.v * dt; });
    }
};

// Moves 5% of the entities in or out of the last component type each frame.
class ChurnSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    explicit ChurnSystem(std::vector<Entity>& entities) : entities_(entities) {}
    void OnUpdate(float) override {
        // With 2000 entities, offsets run 0, 19, ... 1881, so the 100 picks of a frame are all
        // different. As 19 shares no factor with 100 and the cursor moves by 100, twenty frames
        // touch each entity exactly once; another stride or share can break that.
        for (int i = 0; i < kChangingPerFrame; ++i) {
            Entity e = entities_[(cursor_ + i * 19) % entities_.size()];
            if (World->Has<C<kTypes - 1>>(e))
                World->Remove<C<kTypes - 1>>(e);
            else
                World->Set(e, C<kTypes - 1>{1});
        }
        cursor_ = (cursor_ + kChangingPerFrame) % entities_.size();
        Zelvo::Ecs::EventSystem::SendEvent(*World, Frame{.n = cursor_});
    }

  private:
    // Refers to the vector in GameWorld, which must stay in place and non-empty while this system
    // updates, since its size is the divisor above.
    std::vector<Entity>& entities_;
    int cursor_ = 0;
};

// Repeats every 20 values of I: 0, 20 and 40 all give C<0> with C<3>, so the same system type is
// added more than once. The two indices never coincide, because 6 * I + 3 is odd and so no
// multiple of 20.
template <int I>
void AddWalk(engine::ecs::SystemsGroup& g) {
    g.Add<WalkSystem<I % kTypes, (I * 7 + 3) % kTypes>>();
}
template <int... I>
void AddWalks(engine::ecs::SystemsGroup& g, std::integer_sequence<int, I...>) {
    (AddWalk<I>(g), ...);
}
// Bit T % 16 of the seed decides on type T, so types 16 to 19 follow bits 0 to 3. Seed 5 (binary
// 101) gives types 0, 2, 16 and 18; seed 0 still gives type 0.
template <int... T>
void GiveTypes(World& w, Entity e, int seed, std::integer_sequence<int, T...>) {
    // Each entity gets roughly half of the types.
    ((((seed >> (T % 16)) & 1) || T == 0 ? (void)w.Set(e, C<T>{1.0f}) : (void)0), ...);
}

struct GameWorld {
    std::unique_ptr<World> world;
    std::vector<Entity> entities;

    GameWorld() {
        World::ClearWorldPlugins();
        Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
        world = World::Create();
        for (int i = 0; i < kEntities; ++i) {
            Entity e = world->CreateEntity();
            // The product wraps as unsigned and the shift leaves at most 25 bits, so the seed fits
            // an int without going negative.
            GiveTypes(*world, e, i * 2654435761u >> 7, std::make_integer_sequence<int, kTypes>{});
            entities.push_back(e);
        }
        auto group = world->CreateSystemsGroup();
        group->Add<ChurnSystem>(entities);
        // One fewer than kSystems, because ChurnSystem already takes a place in the group.
        AddWalks(*group, std::make_integer_sequence<int, kSystems - 1>{});
        world->AddSystemsGroup(0, std::move(group));
        Zelvo::Ecs::ZelvoInject::WorldInject(*world);
    }
    void Frame() {
        world->Update(1.0f / 60);
        world->LateUpdate(1.0f / 60);
    }
};

void BM_FullFrame60Systems(benchmark::State& state) {
    GameWorld game;
    for (int i = 0; i < 200; ++i) game.Frame();  // reach steady-state capacities
    // Read after the warm-up, so that building the world and its first growth stay out of the
    // average.
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    // An average, so rare allocations show as a fraction: 5 over 1000 frames reads 0.005.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
    state.counters["entities"] = kEntities;
}
BENCHMARK(BM_FullFrame60Systems)->Unit(benchmark::kMicrosecond);

struct Pos {
    float x = 0, y = 0;
};
struct Vel {
    float x = 0, y = 0;
};

// All 10000 entities carry both components, so the walk does the same arithmetic on as many items
// as BM_PlainVectorsWalk; change the count or the formula in both.
void BM_QueryWalk(benchmark::State& state) {
    World world;
    for (int i = 0; i < kEntities * 5; ++i) {
        Entity e = world.CreateEntity();
        world.Set(e, Pos{static_cast<float>(i), 0});
        world.Set(e, Vel{1, 2});
    }
    world.Commit();
    Query<Pos, Vel> q(world);
    for (auto _ : state) {
        q.ForEach([](Entity, Pos& p, Vel& v) {
            p.x += v.x * 0.016f;
            p.y += v.y * 0.016f;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 5);
}
BENCHMARK(BM_QueryWalk)->Unit(benchmark::kMicrosecond);

void BM_PlainVectorsWalk(benchmark::State& state) {
    std::vector<Pos> pos(static_cast<size_t>(kEntities) * 5);
    std::vector<Vel> vel(static_cast<size_t>(kEntities) * 5, Vel{1, 2});
    for (auto _ : state) {
        for (size_t i = 0; i < pos.size(); ++i) {
            pos[i].x += vel[i].x * 0.016f;
            pos[i].y += vel[i].y * 0.016f;
        }
        // Makes the compiler treat the writes as seen, so it cannot drop or merge passes over the
        // vectors.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 5);
}
BENCHMARK(BM_PlainVectorsWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
