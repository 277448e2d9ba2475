/*
 * Checks queries over a world's entities: which ones match, what a walk may see while the world
 * changes under it, and how bulk operations behave. Component additions and removals reach a
 * query's matches at the next Commit, whereas disposing an entity takes it out at once. That
 * difference decides where the tests commit, and several check the state both before and after
 * one. The last test has a system sleep until its query finds a match.
 */
#include "framework/query/Query.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::ecs::World;
using Zelvo::Ecs::Entity;
using Zelvo::Ecs::Query;
using Zelvo::Ecs::QueryExtensions;

namespace {
struct A {
    int value = 0;
};
struct B {
    int value = 0;
};
struct Marker {};

// Holds a fresh world for each test, so entity ids and matches do not carry over from one to the
// next.
struct QueryFixture : ::testing::Test {
    World world;
    // Returns an entity that queries do not match until the caller commits. B is ten times A,
    // which lets a walk confirm that both values came from the same entity.
    Entity Make(int a, bool withB = false) {
        Entity e = world.CreateEntity();
        world.Set(e, A{a});
        if (withB) world.Set(e, B{a * 10});
        return e;
    }
};
}  // namespace

TEST_F(QueryFixture, ForEachHandsOutReferencesIntoTheStores) {
    Make(1, true);
    Make(2, true);
    Make(3);
    world.Commit();
    Query<A, B> q(world);
    int visited = 0;
    q.ForEach([&](Entity, A& a, B& b) {
        a.value += b.value;
        ++visited;
    });
    EXPECT_EQ(visited, 2);
    // Written through the reference, visible to the next reader without a commit.
    std::vector<int> sums;
    Query<A>(world).ForEach([&](Entity, A& a) { sums.push_back(a.value); });
    // The first two gained their B, 1 + 10 and 2 + 20; the third has no B and was passed over.
    EXPECT_EQ(sums, (std::vector<int>{11, 22, 3}));
}

TEST_F(QueryFixture, ChangesInsideForEachShowOnlyAfterCommit) {
    Entity first = Make(1);
    Make(2);
    world.Commit();
    Query<A> q(world);
    int visited = 0;
    q.ForEach([&](Entity e, A&) {
        ++visited;
        world.Set(world.CreateEntity(), A{9});   // a new match does not join this walk
        if (e == first) world.Remove<A>(first);  // nor does a removal skip the rest
    });
    EXPECT_EQ(visited, 2);
    world.Commit();
    // Two to begin with, plus one created on each of the two visits, minus the removed first: 2 +
    // 2 - 1 = 3.
    EXPECT_EQ(QueryExtensions::GetLengthSlow(q), 3);
}

TEST_F(QueryFixture, WithoutStopsMatchingAfterTheCommitThatAddsTheExcludedType) {
    Entity e = Make(1);
    world.Commit();
    Query<A> q(world);
    q.Without<Marker>();
    world.Set(e, Marker{});
    // The marker is set but not committed, so the entity still counts as a match here.
    EXPECT_FALSE(QueryExtensions::IsEmpty(q));
    world.Commit();
    EXPECT_TRUE(QueryExtensions::IsEmpty(q));
}

TEST_F(QueryFixture, ForAllOperations) {
    Make(1);
    Make(2);
    world.Commit();
    Query<A> q(world);

    // No entity carries Marker, so a bulk set that ignored the filter would show up as a B
    // somewhere.
    Query<Marker> none(world);
    none.SetComponentForAll(B{5});  // matches nothing: changes nothing
    world.Commit();
    EXPECT_TRUE(QueryExtensions::IsEmpty(Query<B>(world)));

    q.SetComponentForAll(B{7});
    world.Commit();
    EXPECT_EQ(QueryExtensions::GetLengthSlow(Query<A, B>(world)), 2);

    q.RemoveComponentForAll<A>();
    EXPECT_EQ(QueryExtensions::GetLengthSlow(q), 2)
        << "the query empties at the next commit, not during the call";
    world.Commit();
    EXPECT_TRUE(QueryExtensions::IsEmpty(q));

    Query<B> withB(world);
    withB.RemoveAllEntities();
    EXPECT_TRUE(QueryExtensions::IsEmpty(withB)) << "disposal takes effect at once";
    // The entities themselves are gone, not just their B, and no commit was needed for it.
    EXPECT_EQ(world.AliveCount(), 0u);
}

TEST_F(QueryFixture, Extensions) {
    Query<A> q(world);
    EXPECT_TRUE(QueryExtensions::IsEmpty(q));
    EXPECT_TRUE(QueryExtensions::FirstOrDefault(q).IsNull());
    try {
        QueryExtensions::First(q);
        FAIL();
    } catch (const std::logic_error& e) {
        // The exact text is pinned, so rewording the exception breaks this test.
        EXPECT_STREQ(e.what(), "The source sequence is empty.");
    }
    Entity a = Make(1), b = Make(2);
    world.Commit();
    EXPECT_FALSE(QueryExtensions::IsEmpty(q));
    EXPECT_EQ(QueryExtensions::First(q), a);
    EXPECT_EQ(QueryExtensions::FirstOrDefault(q), a);
    EXPECT_EQ(QueryExtensions::GetEntity(q, 1), b);
    // A negative index yields the null entity, while one past the last match throws. Callers
    // cannot treat the two alike.
    EXPECT_TRUE(QueryExtensions::GetEntity(q, -1).IsNull());
    EXPECT_THROW(QueryExtensions::GetEntity(q, 2), std::out_of_range);
    EXPECT_EQ(QueryExtensions::GetLengthSlow(q), 2);
}

TEST_F(QueryFixture, BareQueryNeedsNarrowingBeforeIteration) {
    Make(1);
    world.Commit();
    Query<> bare(world);
    // Without a component type there is nothing to select by, so the walk refuses to start. The
    // same query object becomes usable once With has narrowed it.
    EXPECT_THROW(bare.ForEach([](Entity) {}), std::logic_error);
    bare.With<A>();
    int n = 0;
    bare.ForEach([&](Entity) { ++n; });
    EXPECT_EQ(n, 1);
}

TEST_F(QueryFixture, WalkVisitsExactlyTheMatchesAcrossPagesRunsAndReordering) {
    std::vector<Entity> all;
    // Two of every three entities have a B, so matches come in short runs broken by gaps, and 700
    // of them are enough to spread over a large id range.
    for (int i = 0; i < 700; ++i) all.push_back(Make(i, i % 3 != 0));
    world.Commit();
    Query<A, B> q(world);
    auto visited = [&] {
        std::vector<int> got;
        q.ForEach([&](Entity e, A& a, B& b) {
            // Guards against pairing one entity's A with another's B, which a count of visits
            // would not reveal.
            EXPECT_EQ(b.value, a.value * 10);
            EXPECT_EQ(world.Get<A>(e).value, a.value);
            got.push_back(a.value);
        });
        // Removal may reorder the matches, so the values are compared as a set rather than in walk
        // order.
        std::sort(got.begin(), got.end());
        return got;
    };
    std::vector<int> expected;
    for (int i = 0; i < 700; ++i)
        if (i % 3 != 0) expected.push_back(i);
    EXPECT_EQ(visited(), expected);

    // Swap-removal reorders the filter; disposal leaves holes until the commit.
    for (int i : {1, 2, 250, 256, 511, 699}) world.Remove<B>(all[i]);
    world.Commit();
    // Not committed yet, so the next walk has to skip entity 4 by itself. Entity 300 is a multiple
    // of 3 and had no B, so disposing it must change nothing in the result.
    world.Dispose(all[4]);
    world.Dispose(all[300]);
    std::erase_if(expected, [](int v) {
        return v == 1 || v == 2 || v == 250 || v == 256 || v == 511 || v == 699 || v == 4 || v == 300;
    });
    EXPECT_EQ(visited(), expected);
    world.Commit();
    EXPECT_EQ(visited(), expected);
}

TEST_F(QueryFixture, AnEntityDisposedByTheWalkIsNotVisitedAfterwards) {
    std::vector<Entity> all;
    for (int i = 0; i < 20; ++i) all.push_back(Make(i));
    world.Commit();
    Query<A> q(world);
    std::vector<int> visited;
    q.ForEach([&](Entity e, A& a) {
        visited.push_back(a.value);
        // Relies on the walk reaching 3 before 10. Of the 20 matches 19 remain, and the entities
        // created below do not join.
        if (e == all[3]) world.Dispose(all[10]);
        world.Set(world.CreateEntity(), A{100});  // the walk survives the stores and ids growing
    });
    EXPECT_EQ(visited.size(), 19u);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), 10), 0);
}

// Matches with gaps between them are walked one by one: one disposed before the walk and one
// disposed by it are both passed over.
TEST_F(QueryFixture, LoneMatchesDisposedBeforeOrDuringTheWalkAreNotVisited) {
    std::vector<Entity> all;
    for (int i = 0; i < 9; ++i) all.push_back(Make(i, i % 2 == 0));
    world.Commit();
    Query<A, B> q(world);
    world.Dispose(all[2]);
    std::vector<int> visited;
    q.ForEach([&](Entity e, A& a, B&) {
        visited.push_back(a.value);
        // The matches are 0, 2, 4, 6 and 8. Number 2 went before the walk and 6 goes on its first
        // visit, leaving 0, 4 and 8.
        if (e == all[0]) world.Dispose(all[6]);
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 4, 8}));
}

// A system waiting on a query's matches is called on exactly the passes where a walk would find one:
// from the pass after the first match is committed until the pass after the last one leaves.
TEST_F(QueryFixture, ASystemWakingOnMatchesRunsWhileTheQueryMatches) {
    // Records how many matches it finds on each call, so the length of seen also tells how many
    // passes called it.
    struct Walker : engine::ecs::ISystem {
        Query<A, B> query;
        std::vector<int> seen;
        void OnAwake() override {
            // The query is built here rather than in the initializer because the system has no
            // world until it has been added to one.
            query = Query<A, B>(*World);
            query.WakeWhenMatching(*this);
        }
        void OnUpdate(float) override {
            int found = 0;
            query.ForEach([&](Entity, A&, B&) { ++found; });
            seen.push_back(found);
        }
    };
    auto group = world.CreateSystemsGroup();
    auto& walker = group->Add<Walker>();
    world.AddSystemsGroup(0, std::move(group));
    const Entity lone = Make(1);
    world.Update(0);  // matches nothing: skipped
    world.Set(lone, B{});
    Make(2, true);
    world.Update(0);  // two matches
    world.Remove<B>(lone);
    world.Update(0);  // one left
    // The second entity was made straight after lone, so it is expected to have the next id.
    world.Dispose(world.EntityAt(lone.id + 1));
    world.Update(0);  // none: skipped
    world.Update(0);
    // Five passes but two entries: the first pass and the last two had no match and did not call
    // the system.
    EXPECT_EQ(walker.seen, (std::vector<int>{2, 1}));
}
