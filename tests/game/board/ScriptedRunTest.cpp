// The game itself, headless, played by a script from the road map through a two-stage level.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "game/app/GameApp.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/flow/LevelEventLog.h"
#include "tests/support/HandmadeContent.h"

namespace fs = std::filesystem;

namespace {

TEST(ScriptedRun, RoadMapThenBothStagesOfLevelOneWonAndTheSavedLevelRaised) {
    const fs::path out =
        fs::temp_directory_path() / "screw_scripted_run";  // kept for a look; the next run replaces it
    fs::remove_all(out);
    fs::create_directories(out);
    // Program-start routing, as a fresh process has it.
    LevelData::nextLevelType = LevelType::Normal;
    LevelData::levelIndex = 0;
    LevelData::levelStateIndex = 0;
    LevelData::levelStateCount = 0;
    LevelData::showRoadMap = true;
    LevelEventLog::Clear();
    GameContent::Forget();

    const std::string source = SCREW_SOURCE_DIR;
    const std::vector<std::pair<int, std::string>> shots = {{235, "stage1_before.png"},
                                                            {470, "stage1_after.png"},
                                                            {590, "stage2_before.png"},
                                                            {890, "stage2_after.png"}};
    std::vector<std::string> args = {"screwpuzzle",   "--headless",
                                     "--frames",      "900",
                                     "--content-dir", test_support::HandmadeContent(),
                                     "--data-dir",    (out / "data").string(),
                                     "--script",      source + "/tests/game/board/two_stage_level.script",
                                     "--report",      (out / "report.json").string()};
    for (const auto& [frame, name] : shots) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame));
        args.push_back((out / name).string());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ASSERT_EQ(RunGame(static_cast<int>(argv.size()), argv.data()), 0);

    std::ifstream in(out / "report.json");
    const engine::Json report = engine::Json::parse(in);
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
