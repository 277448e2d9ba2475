// The game itself, headless, played by a script from the road map through a two-stage level.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "tests/support/ScriptedGame.h"

namespace fs = std::filesystem;

namespace {

TEST(ScriptedRun, RoadMapThenBothStagesOfLevelOneWonAndTheSavedLevelRaised) {
    // Kept for a look; the next run of this process id replaces it. The id keeps runs of other
    // checkouts on the machine out of each other's way.
    const fs::path out = fs::temp_directory_path() / ("screw_scripted_run_" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const std::vector<std::pair<int, std::string>> shots = {{235, "stage1_before.png"},
                                                            {470, "stage1_after.png"},
                                                            {590, "stage2_before.png"},
                                                            {890, "stage2_after.png"}};
    int status = -1;
    const engine::Json report = test_support::RunScriptedGame(
        out, std::string(SCREW_SOURCE_DIR) + "/tests/game/board/two_stage_level.script", 900, shots, status);
    ASSERT_EQ(status, 0);
    const engine::Json& board = report.at("board");
    std::vector<std::string> events;
    for (const auto& e : board.at("levelEvents")) events.push_back(e.at("event").get<std::string>());
    EXPECT_EQ(events, (std::vector<std::string>{"LevelStateSuccessEvent", "BeforeLevelEndEvent",
                                                "LevelStateSuccessEvent", "LevelSuccessEvent"}));
    EXPECT_EQ(report.at("level").at("state"), "Finish");
    EXPECT_EQ(report.at("level").at("scene"), "levels/level_1_2") << "stage 2 was loaded and won";
    EXPECT_EQ(board.at("savedLevel"), 2);
    EXPECT_EQ(board.at("sticksLeft"), 0);
    EXPECT_EQ(board.at("movesLeft"), 5) << "stage 2's own limit of 8, less three flights";
    for (const auto& [frame, name] : shots) EXPECT_GT(fs::file_size(out / name), 10000u) << name;
    // Kept for a look: the screenshots of the run.
    std::printf("screenshots in %s\n", out.c_str());
}

}  // namespace
