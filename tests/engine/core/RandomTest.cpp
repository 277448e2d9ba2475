/*
 * Checks that seeds make number sequences repeatable, for separate sources and for the static one,
 * and that the ranges keep their limits.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    RandomSource a(42), b(42), c(43);
    // Gathered over all the draws, since two different seeds may still agree on a single value.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        differs = differs || x != c.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesStayInBounds) {
    RandomSource r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer maximum is excluded, leaving -2 to 2, five values; the float range below may
        // reach its maximum.
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5);
    }
    EXPECT_EQ(seen.size(), 5u);   // every value comes out
    EXPECT_EQ(r.Range(4, 4), 4);  // empty range: the minimum
    EXPECT_EQ(r.Range(4, 1), 4);
}

TEST(RandomTest, StaticSourceIsSeedable) {
    Random::InitState(99);
    float first = Random::value();
    Random::InitState(99);
    EXPECT_EQ(Random::value(), first);
}

}  // namespace
}  // namespace engine
