// The challenge counters' texts: the number and the clock as the player reads them.

#include "game/ui/CountsText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

namespace {

using Game::UI::CountsText;

// Both tests write a run of values into one reused label through CountsText and compare the whole
// string after each, so earlier text has to be replaced, not added to.
TEST(CountsText, NumbersAreWrittenInFull) {
    engine::ui::Text text;
    for (const auto& [value, shown] :
         {std::pair{0, "0"}, {7, "7"}, {42, "42"}, {-3, "-3"}, {2147483647, "2147483647"}}) {
        CountsText::SetNumber(text, value);
        EXPECT_EQ(text.text, shown) << value;
    }
}

TEST(CountsText, TheClockShowsWholeMinutesAndSecondsWithTwoDigitsAtLeast) {
    engine::ui::Text text;
    // Fractions are dropped, not rounded: 3599.9 is 59 * 60 + 59 and a bit, so it stays 59:59.
    // Negative time reads as zero, and minutes grow past two digits, as 6000 / 60 = 100 shows.
    for (const auto& [seconds, shown] : {std::pair{0.0f, "00:00"},
                                         {-4.0f, "00:00"},
                                         {0.99f, "00:00"},
                                         {5.5f, "00:05"},
                                         {65.0f, "01:05"},
                                         {600.0f, "10:00"},
                                         {3599.9f, "59:59"},
                                         {6000.0f, "100:00"}}) {
        CountsText::SetClock(text, seconds);
        EXPECT_EQ(text.text, shown) << seconds;
    }
}

}  // namespace
