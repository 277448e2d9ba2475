/*
 * Checks that a capture receives only lines at or above the log level, then sets the shared level
 * and console switch for later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LogTest, SinksSeeLinesAtOrAboveTheLevel) {
    Log::SetConsole(false);
    ScopedLogCapture capture(LogLevel::Debug);
    Log::SetLevel(LogLevel::Warning);
    Log::Info("dropped {}", 1);
    Log::Warning("kept {}", 2);
    Log::Error("kept {}", 3);
    Log::SetLevel(LogLevel::Info);
    Log::SetConsole(true);
    EXPECT_EQ(capture.lines(), 2);
    EXPECT_EQ(capture.text(), "kept 2\nkept 3\n");
}

}  // namespace
}  // namespace engine
