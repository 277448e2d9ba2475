/*
 * Feeds time steps to Timer by hand and checks its clamping, its normalised values and its
 * completion event. Update returns true for as long as the timer is finished, but the event is
 * raised once until Restart begins a new run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/utilities/Timer.h"

namespace Zelvo {
namespace {

TEST(TimerTest, CompletesOncePerRun) {
    Timer t(2);
    int raised = 0;
    t.CompletedEvent.Add([&] { ++raised; });
    EXPECT_FALSE(t.Update(1.5f));
    EXPECT_FLOAT_EQ(t.NormalizedTime(), 0.75f);
    EXPECT_FALSE(t.Done());
    EXPECT_TRUE(t.Update(1));
    EXPECT_FLOAT_EQ(t.Time(), 2);  // clamped
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(t.Update(1));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(t.Done());
    t.Restart();
    EXPECT_FLOAT_EQ(t.Time(), 0);
    EXPECT_TRUE(t.Update(2));
    EXPECT_EQ(raised, 2);
    t.Restart(4);
    EXPECT_FLOAT_EQ(t.Duration(), 4);
    EXPECT_FALSE(t.Update(2));
}

TEST(TimerTest, PingPongAndText) {
    Timer t(4);
    // Times 1 to 4 of 4 rise to the middle and fall back: 3 of 4 gives 0.5 again.
    const float expected[] = {0.5f, 1, 0.5f, 0};
    for (float e : expected) {
        t.Update(1);
        EXPECT_FLOAT_EQ(t.NormalizedTimePingPong(), e) << t.Time();
    }
    Timer half(2);
    half.Update(0.5f);
    EXPECT_EQ(half.ToString(), "0.5/2");
}

TEST(TimerTest, ZeroDurationAndUnsubscribing) {
    Timer t(0);
    // 0/0 gives NaN here, yet an update of 0 is enough to finish.
    EXPECT_TRUE(std::isnan(t.NormalizedTime()));  // before the first update
    int raised = 0;
    int id = t.CompletedEvent.Add([&] { ++raised; });
    t.CompletedEvent.Remove(id);
    EXPECT_TRUE(t.Update(0));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(t.Done());
}

}  // namespace
}  // namespace Zelvo
