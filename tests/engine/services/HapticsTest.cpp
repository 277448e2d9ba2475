/*
 * Checks the play record of Haptics without a device: which presets enter it, and how it stays
 * bounded while the play count goes on.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

using engine::HapticPreset;
using engine::Haptics;

TEST(Haptics, RecordsEveryPlayWithItsPatternAndNoneIsSilent) {
    Haptics haptics;
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.Play(HapticPreset::None);
    // A value outside the enum is skipped like None, which leaves two records from four calls.
    haptics.Play(static_cast<HapticPreset>(42));
    haptics.Play(HapticPreset::Success);

    ASSERT_EQ(haptics.played().size(), 2u);
    EXPECT_EQ(haptics.played()[0].preset, HapticPreset::HeavyImpact);
    EXPECT_GT(haptics.played()[0].pattern.durationMs, 0u);
    EXPECT_EQ(haptics.played()[1].preset, HapticPreset::Success);
    EXPECT_FALSE(haptics.hasDevice());  // no SDL host in tests
    EXPECT_FALSE(haptics.played()[0].onDevice);
}

TEST(Haptics, RecordKeepsTheLatestPlaysOnly) {
    Haptics haptics;
    for (size_t i = 0; i < Haptics::kRecordSize + 10; ++i)
        haptics.Play(i % 2 ? HapticPreset::LightImpact : HapticPreset::Selection);
    EXPECT_EQ(haptics.played().size(), Haptics::kRecordSize);
    EXPECT_EQ(haptics.playCount(), static_cast<int64_t>(Haptics::kRecordSize + 10));
    // The last index is kRecordSize + 9, which is odd for an even kRecordSize, so the newest play
    // is LightImpact and the oldest ten were dropped.
    EXPECT_EQ(haptics.played().back().preset, HapticPreset::LightImpact);
}
