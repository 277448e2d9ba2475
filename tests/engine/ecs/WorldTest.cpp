#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::ecs::ComponentMask;
using engine::ecs::ComponentTypeId;
using engine::ecs::Entity;
using engine::ecs::World;

namespace {
struct Position {
    float x = 0;
};
struct Velocity {
    float v = 0;
};
// A component with no data; only its presence matters, here to exclude an entity from a filter.
struct Frozen {};
struct Named {
    std::string name;
};

// Builds a filter mask with one bit set for each component type id.
ComponentMask Mask(std::initializer_list<int> ids) {
    ComponentMask m;
    for (int id : ids) m.set(id);
    return m;
}
}  // namespace

TEST(World, ValuesAreReadableAtOnceButFiltersWaitForCommit) {
    World world;
    // The reference stays valid across commits, and the filter is updated in place.
    auto& filter = world.GetFilter(Mask({ComponentTypeId<Position>()}), {});
    Entity e = world.CreateEntity();
    world.Set(e, Position{3});
    EXPECT_TRUE(world.Has<Position>(e));
    EXPECT_EQ(world.Get<Position>(e).x, 3);
    EXPECT_EQ(filter.size(), 0u);
    world.Commit();
    EXPECT_EQ(filter.size(), 1u);
}

TEST(World, RemovedComponentStaysInFilterAndReadableUntilCommit) {
    World world;
    auto& filter = world.GetFilter(Mask({ComponentTypeId<Named>()}), {});
    Entity e = world.CreateEntity();
    world.Set(e, Named{"stick"});
    world.Commit();
    world.Remove<Named>(e);
    EXPECT_FALSE(world.Has<Named>(e));
    ASSERT_EQ(filter.size(), 1u);
    // Has already says no, so the old value is read from the stash by the id the filter still
    // lists.
    EXPECT_EQ(world.GetStash<Named>().At(filter.ids()[0]).name, "stick");
    world.Commit();
    EXPECT_EQ(filter.size(), 0u);
}

TEST(World, RemoveThenAddBeforeCommitKeepsTheNewValue) {
    World world;
    Entity e = world.CreateEntity();
    world.Set(e, Position{1});
    world.Commit();
    // The removal is still pending when the new value arrives; applying it at Commit must not wipe
    // out Position{2}.
    world.Remove<Position>(e);
    world.Set(e, Position{2});
    world.Commit();
    EXPECT_TRUE(world.Has<Position>(e));
    EXPECT_EQ(world.Get<Position>(e).x, 2);
}

TEST(World, ExcludeSetIsHonouredAtCommit) {
    World world;
    auto& filter = world.GetFilter(Mask({ComponentTypeId<Position>()}), Mask({ComponentTypeId<Frozen>()}));
    Entity a = world.CreateEntity(), b = world.CreateEntity();
    world.Set(a, Position{});
    world.Set(b, Position{});
    world.Commit();
    EXPECT_EQ(filter.size(), 2u);
    // The entity matched when it was committed, so it leaves the filter only at the next commit.
    world.Set(b, Frozen{});
    EXPECT_EQ(filter.size(), 2u);
    world.Commit();
    ASSERT_EQ(filter.size(), 1u);
    EXPECT_EQ(filter.ids()[0], a.id);
}

TEST(World, DisposalTakesEffectAtOnceAndStaleHandlesAreRejected) {
    World world;
    Entity e = world.CreateEntity();
    world.Set(e, Position{});
    world.Commit();
    world.Dispose(e);
    EXPECT_TRUE(world.IsDisposed(e));
    EXPECT_FALSE(world.Has<Position>(e));
    // Reading through a dead handle throws and does not return leftover data.
    EXPECT_THROW(world.Get<Position>(e), std::logic_error);
    world.Commit();
    Entity reused = world.CreateEntity();
    // The id is recycled after the commit, so an id alone does not identify an entity; the new
    // generation does.
    EXPECT_EQ(reused.id, e.id);
    EXPECT_NE(reused.generation, e.generation);
    EXPECT_FALSE(world.Has<Position>(reused));
    EXPECT_TRUE(world.IsDisposed(e));
}

TEST(World, AddingAComponentTwiceIsAnError) {
    World world;
    Entity e = world.CreateEntity();
    world.Add(e, Velocity{});
    // A component added since the last commit already counts as present.
    EXPECT_THROW(world.Add(e, Velocity{}), std::logic_error);
}

TEST(World, ANewFilterSeesEntitiesAlreadyCommitted) {
    World world;
    Entity e = world.CreateEntity();
    world.Set(e, Position{});
    world.Set(e, Velocity{});
    world.Commit();
    auto& filter = world.GetFilter(Mask({ComponentTypeId<Position>(), ComponentTypeId<Velocity>()}), {});
    EXPECT_EQ(filter.size(), 1u);
    // Asking again with the same two masks returns the same filter object, not a copy.
    EXPECT_EQ(&filter, &world.GetFilter(filter.include(), filter.exclude()));
}

// A commit sorts a changed entity only into the filters that name a changed type, besides those
// matching on exclusions alone and those made since the last commit: every filter still holds
// exactly the entities that match, in the order they came in.
TEST(World, CommitsKeepEveryKindOfFilterExact) {
    World world;
    const int pos = ComponentTypeId<Position>(), vel = ComponentTypeId<Velocity>(),
              frozen = ComponentTypeId<Frozen>();
    Entity bare = world.CreateEntity(), moving = world.CreateEntity(), still = world.CreateEntity();
    world.Set(moving, Position{});
    world.Set(moving, Velocity{});
    world.Set(still, Position{});
    world.Commit();
    auto& notFrozen = world.GetFilter({}, Mask({frozen}));  // bare entities too
    auto& positions = world.GetFilter(Mask({pos}), {});
    auto& movingOnly = world.GetFilter(Mask({pos, vel}), Mask({frozen}));
    world.Set(bare, Named{"bare"});  // pending while a filter is made: sorted in at the commit
    world.Set(still, Velocity{});
    auto& velocities = world.GetFilter(Mask({vel}), {});
    auto& unnamed = world.GetFilter(Mask({pos}), Mask({ComponentTypeId<Named>()}));
    world.Commit();
    EXPECT_EQ(unnamed.ids(), (std::vector<uint32_t>{moving.id, still.id}));
    auto ids = [](const engine::ecs::Filter& f) { return f.ids(); };
    EXPECT_EQ(ids(positions), (std::vector<uint32_t>{moving.id, still.id}));
    EXPECT_EQ(ids(velocities), (std::vector<uint32_t>{moving.id, still.id}));
    EXPECT_EQ(ids(movingOnly), (std::vector<uint32_t>{moving.id, still.id}));
    EXPECT_EQ(ids(notFrozen), (std::vector<uint32_t>{bare.id, moving.id, still.id}));

    world.Set(moving, Frozen{});
    world.Remove<Named>(bare);
    world.Commit();
    EXPECT_EQ(ids(movingOnly), (std::vector<uint32_t>{still.id}));
    EXPECT_EQ(ids(notFrozen), (std::vector<uint32_t>{bare.id, still.id}));
    EXPECT_EQ(ids(positions), (std::vector<uint32_t>{moving.id, still.id}));

    world.Dispose(bare);
    world.Dispose(still);
    world.Commit();
    EXPECT_TRUE(notFrozen.empty());
    EXPECT_EQ(ids(positions), (std::vector<uint32_t>{moving.id}));
    EXPECT_TRUE(movingOnly.empty());
    Entity again = world.CreateEntity();  // a recycled id starts with nothing
    world.Set(again, Velocity{});
    world.Commit();
    EXPECT_EQ(ids(velocities), (std::vector<uint32_t>{moving.id, again.id}));
    EXPECT_EQ(ids(notFrozen), (std::vector<uint32_t>{again.id}));
    EXPECT_EQ(ids(positions), (std::vector<uint32_t>{moving.id}));
}

// Stores are made ahead for the types known so far, with a page for every entity in use; a type
// first named after hundreds of entities exist, and entities made after it, work like any other.
TEST(World, ComponentsOfLateTypesAndOfLaterEntitiesAreKept) {
    struct LateMark {
        int value = 0;
    };
    World world;
    std::vector<Entity> early;
    for (int i = 0; i < 600; ++i) early.push_back(world.CreateEntity());
    auto& filter = world.GetFilter(Mask({ComponentTypeId<LateMark>()}), {});
    for (size_t i = 0; i < early.size(); i += 7) world.Set(early[i], LateMark{static_cast<int>(i)});
    std::vector<Entity> later;
    for (int i = 0; i < 300; ++i) later.push_back(world.CreateEntity());
    world.Set(later.back(), LateMark{-1});
    world.Commit();
    EXPECT_EQ(filter.size(), early.size() / 7 + 1 + 1);
    EXPECT_EQ(world.Get<LateMark>(early[595]).value, 595);
    EXPECT_EQ(world.Get<LateMark>(later.back()).value, -1);
    EXPECT_FALSE(world.Has<LateMark>(early[1]));
    EXPECT_EQ(world.TryGet<Velocity>(later.front()), nullptr);
    world.Set(later.front(), Velocity{2});
    EXPECT_EQ(world.Get<Velocity>(later.front()).v, 2);
}

TEST(World, DefaultWorldIsTheFirstLiveWorld) {
    // Holds only if no other world is alive in the process when the test starts.
    EXPECT_EQ(World::Default(), nullptr);
    {
        World first("first");
        World second("second");
        EXPECT_EQ(World::Default(), &first);
    }
    EXPECT_EQ(World::Default(), nullptr);
}

// Each world's context finds what it holds by type, and only that: a second world, a type never
// put, or one erased, finds nothing; a linked value stays its owner's.
TEST(World, ContextFindsEachTypeOfItsOwnWorldOnly) {
    World first("first"), second("second");
    first.context().Emplace<Position>(Position{3});
    Velocity linked{5};
    second.context().Link(linked);
    EXPECT_EQ(first.context().Find<Position>()->x, 3);
    EXPECT_EQ(first.context().Find<Velocity>(), nullptr);
    EXPECT_EQ(second.context().Find<Position>(), nullptr);
    EXPECT_EQ(second.context().Find<Velocity>(), &linked);
    EXPECT_EQ(first.context().Find<Named>(), nullptr);
    first.context().Emplace<Position>(Position{4});  // replaces
    EXPECT_EQ(first.context().Get<Position>().x, 4);
    second.context().Erase<Velocity>();
    EXPECT_EQ(second.context().Find<Velocity>(), nullptr);
    EXPECT_THROW(second.context().Get<Velocity>(), std::logic_error);
    EXPECT_EQ(linked.v, 5);
}

// A system that joins a started group mid-pass is awakened when the frame pass reaches its group,
// and from then on runs in every pass of its kind, even a kind its group had no system of.
TEST(World, SystemsJoiningStartedGroupsAreAwakenedAndRunInPassOrder) {
    using engine::ecs::SystemKind;
    struct Recorder : engine::ecs::ISystem {
        std::string name;
        SystemKind kind = SystemKind::PerFrame;
        std::vector<std::string>* log = nullptr;
        const int* frame = nullptr;
        std::function<void()> atFrameOne;
        SystemKind Kind() const override { return kind; }
        void OnAwake() override { log->push_back("awake " + name); }
        void OnUpdate(float) override {
            log->push_back(name + std::to_string(*frame));
            if (*frame == 1 && atFrameOne) atFrameOne();
        }
    };
    World world;
    std::vector<std::string> log;
    int frame = 0;
    auto make = [&](std::string name, SystemKind kind = SystemKind::PerFrame) {
        auto s = std::make_unique<Recorder>();
        s->name = std::move(name);
        s->kind = kind;
        s->log = &log;
        s->frame = &frame;
        return s;
    };
    std::vector<engine::ecs::SystemsGroup*> groups;
    for (const char* name : {"a", "b", "c"}) {
        auto group = world.CreateSystemsGroup();
        group->AddSystem(make(name));
        groups.push_back(&world.AddSystemsGroup(static_cast<int>(groups.size()), std::move(group)));
    }
    // The middle group's system adds to the last group a system of its kind and one of another,
    // and registers a fourth group, which starts with the next frame.
    static_cast<Recorder&>(*groups[1]->systems()[0]).atFrameOne = [&] {
        groups[2]->AddSystem(make("c+"));
        groups[2]->AddSystem(make("c-late", SystemKind::AfterFrame));
        auto group = world.CreateSystemsGroup();
        group->AddSystem(make("d"));
        world.AddSystemsGroup(3, std::move(group));
    };
    for (frame = 0; frame < 3; ++frame) {
        world.Update(0.02f);
        world.LateUpdate(0.02f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"awake a", "awake b", "awake c", "a0",       "b0",
                                             "c0",      "a1",      "b1",      "awake c+", "awake c-late",
                                             "c1",      "c+1",     "c-late1", "awake d",  "a2",
                                             "b2",      "c2",      "c+2",     "d2",       "c-late2"}));
}
