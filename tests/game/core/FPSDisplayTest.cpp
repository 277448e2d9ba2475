// The frame-rate label.

#include <gtest/gtest.h>

#include "game/core/FPSDisplay.h"

namespace {

TEST(FPSDisplayLabel, SettlesOnSixtyAtASteadySixtiethOfASecond) {
    FPSDisplay fps;
    fps.Tick(1.0f / 60);
    EXPECT_EQ(fps._text, "(600 fps)") << "the smoothing starts from 0: ten times the rate at first";
    for (int i = 0; i < 200; ++i) fps.Tick(1.0f / 60);
    EXPECT_EQ(fps._text, "(60 fps)");
}

TEST(FPSDisplayLabel, FollowsASlowerRateWithinAFewDozenFrames) {
    FPSDisplay fps;
    for (int i = 0; i < 200; ++i) fps.Tick(1.0f / 60);
    // A plain mean over all 300 ticks would read 45 fps here. The label reaches 30 only if the
    // smoothing lets the 200 earlier frames fade out.
    for (int i = 0; i < 100; ++i) fps.Tick(1.0f / 30);
    EXPECT_EQ(fps._text, "(30 fps)");
}

}  // namespace
