// The game itself, headless, over the shipped catalogue: a win with the claim bar and a watched ad,
// then a level that runs out of moves, continues with the extra moves and is won. Each part is
// one run of the game over the same data folder, so the saved record between them shows the gold
// credited at each step.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/services/SettingsStore.h"
#include "game/data/DataManager.h"
#include "game/services/AdsWrapper.h"
#include "tests/support/ScriptedGame.h"

namespace fs = std::filesystem;

namespace {

class RewardLoopRun : public ::testing::Test {
  protected:
    void SetUp() override {
        out = fs::temp_directory_path() / ("screw_reward_loop_" + std::to_string(::getpid()));
        fs::remove_all(out);
        fs::create_directories(out / "data");
    }

    // A fresh process's routing, then one run of the game; returns its report.
    engine::Json Run(const std::string& script, int frames,
                     const std::vector<std::pair<int, std::string>>& shots) {
        int status = -1;
        engine::Json report = test_support::RunScriptedGame(
            out, std::string(SCREW_SOURCE_DIR) + "/tests/game/economy/" + script, frames, shots, status);
        EXPECT_EQ(status, 0);
        return report;
    }

    Zelvo::Data Saved() {
        engine::SettingsStore store(out / "data" / "settings.db");
        return Zelvo::DataManager::FromText(store.GetString(Zelvo::DataManager::kSaveKey).value_or("{}"));
    }
    void Save(int level, int money) {
        Zelvo::Data data;
        data.level = level;
        data.money = money;
        // The boosters were introduced before: their first-time pop-ups do not cover the boards.
        data.isScrewRemoveBoosterActive = true;
        data.isStickRemoveBoosterActive = true;
        engine::SettingsStore store(out / "data" / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(data));
    }

    fs::path out;
};

std::vector<std::string> Events(const engine::Json& report) {
    std::vector<std::string> events;
    for (const auto& e : report.at("board").at("levelEvents"))
        events.push_back(e.at("event").get<std::string>());
    return events;
}

TEST_F(RewardLoopRun, PlainWinThenAClaimWithAWatchedAdThenExtraMovesAfterRunningOut) {
    Save(5, 0);
    const engine::Json plain = Run("plain_win_level.script", 1600, {{1350, "success_without_bar.png"}});
    EXPECT_EQ(Events(plain), (std::vector<std::string>{"LevelStateSuccessEvent", "LevelSuccessEvent"}));
    EXPECT_EQ(plain.at("level").at("state"), "RoadMap");
    EXPECT_EQ(Saved().level, 6);
    EXPECT_EQ(Saved().money, 5) << "level 5 pays its base gold; there is no bar to claim with";

    const engine::Json claim =
        Run("claim_level.script", 800, {{470, "success_claim_bar.png"}, {520, "claim_frozen.png"}});
    EXPECT_EQ(claim.at("level").at("state"), "RoadMap") << "back on the road map after the win";
    const int afterClaim = Saved().money;
    EXPECT_EQ(Saved().level, 7);
    const int claimed = afterClaim - 5;
    EXPECT_GE(claimed, 10) << "the claim pays the level's 5 gold times the bar's multiplier (2x at least)";
    EXPECT_EQ(claimed % 5, 0);

    const engine::Json extra =
        Run("extra_moves_level.script", 1500, {{790, "out_of_moves.png"}, {960, "extra_moves_given.png"}});
    EXPECT_EQ(Events(extra), (std::vector<std::string>{"MoveCountFinishEvent", "LevelStateSuccessEvent",
                                                       "LevelSuccessEvent"}));
    EXPECT_EQ(extra.at("level").at("state"), "RoadMap");
    EXPECT_EQ(Saved().level, 8);
    EXPECT_EQ(Saved().money, afterClaim + 5) << "continue takes the base gold only";

    for (const char* shot : {"success_without_bar.png", "success_claim_bar.png", "claim_frozen.png",
                             "out_of_moves.png", "extra_moves_given.png"})
        EXPECT_GT(fs::file_size(out / shot), 10000u) << shot;
    std::printf(
        "balance: 5 after level 5, %d after the level 6 claim (+%d), %d after level 7 (+5); shots in %s\n",
        afterClaim, claimed, Saved().money, out.c_str());
}

}  // namespace
