// The game itself, headless, over the hand-made catalogue (a boss offered at level 4, challenges
// 1 and 2 open from level 3, challenge 2 with four seconds on its clock): a challenge bought and
// won from the road map, a boss accepted and won, a timed challenge that runs out and goes on with
// its extra seconds, and a gold item claimed on a second stage. Each run starts from a seeded save
// and is checked against the saved record and the report.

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
#include "tests/support/ScriptedGame.h"

namespace fs = std::filesystem;
using Zelvo::LevelStates;

namespace {

// Each test works in a folder of its own, in three steps: Save writes the starting record, Run
// plays a script over it and returns the report, and Saved reads the record back. Save has to come
// before Run, because the tests see the run only through what it leaves in the report, the store
// and the pictures.
class ChallengeRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folders.
        out = fs::temp_directory_path() / ("screw_challenge_run_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
        // Save and the remote config test both write straight into data, and an ofstream does not
        // create a missing folder.
        fs::create_directories(out / "data");
    }
    void TearDown() override {
        // A failed test keeps its folder, so the store and the pictures can still be looked at.
        if (!HasFailure()) fs::remove_all(out);
    }

    engine::Json Run(const std::string& script, int frames,
                     const std::vector<std::pair<int, std::string>>& shots = {}) {
        // Starts at a failing value, so a run that never sets the status does not pass as a clean
        // exit.
        int status = -1;
        engine::Json report = test_support::RunScriptedGame(
            out, std::string(SCREW_SOURCE_DIR) + "/tests/game/ui/" + script, frames, shots, status);
        // EXPECT rather than ASSERT: a fatal check cannot be used in a function that returns a
        // value, and the caller still gets the report to compare.
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(report.value("systemErrors", engine::Json::array()).empty())
            << report["systemErrors"].dump();
        return report;
    }
    Zelvo::Data Saved() {
        // Opened afresh on each call, so it shows what has reached the disk. A missing record is
        // read as an empty object.
        engine::SettingsStore store(out / "data" / "settings.db");
        return Zelvo::DataManager::FromText(store.GetString(Zelvo::DataManager::kSaveKey).value_or("{}"));
    }
    // Level 4, a full energy bar unless told, the given gold and challenge states.
    void Save(int level, int money, int energy, std::vector<Zelvo::LevelStateHolder> challenges = {}) {
        Zelvo::Data data;
        data.level = level;
        data.money = money;
        data.energyData.currentEnergy = energy;
        data.energyData.saved = true;
        // The list is taken by value, so a test can pass the same const list to a second Save.
        data.challengeLevelStates = std::move(challenges);
        engine::SettingsStore store(out / "data" / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(data));
    }
    void Shot(const std::string& name) {
        // A picture that was never written makes file_size throw, which fails the test as well.
        EXPECT_GT(fs::file_size(out / name), 10000u) << name;
        // Kept for a look after the run folder is gone.
        const fs::path kept =
            fs::temp_directory_path() / ("screw_challenge_shots_" + std::to_string(::getpid()));
        fs::create_directories(kept);
        // Tests of one process share this folder, so a picture of the same name is replaced
        // instead of throwing.
        fs::copy_file(out / name, kept / name, fs::copy_options::overwrite_existing);
    }

    fs::path out;
};

// Keeps the order of the report, so comparing the whole list also catches an extra, missing or
// swapped event.
std::vector<std::string> Events(const engine::Json& report) {
    std::vector<std::string> events;
    for (const auto& e : report.at("board").at("levelEvents"))
        events.push_back(e.at("event").get<std::string>());
    return events;
}

TEST_F(ChallengeRun, BoughtAndWonFromTheRoadMapThenItsEntryShowsTheBestMoves) {
    // No challenge states are seeded: the entries checked below were filled in by the game.
    Save(4, 150, 5);
    const engine::Json report = Run("challenge_won.script", 1000,
                                    {{90, "challenge_menu.png"},
                                     {300, "challenge_board.png"},
                                     {560, "challenge_success.png"},
                                     {990, "challenge_menu_after_win.png"}});
    EXPECT_EQ(Events(report), (std::vector<std::string>{"LevelStateSuccessEvent", "LevelSuccessEvent"}));
    EXPECT_EQ(report.at("level").at("state"), "RoadMap") << "a challenge goes back to the road map";
    const Zelvo::Data saved = Saved();
    EXPECT_EQ(saved.level, 4) << "a challenge never raises the level";
    EXPECT_EQ(saved.money, 150 - 100 + 50) << "bought for 100, won for its 50";
    EXPECT_EQ(saved.energyData.currentEnergy, 4) << "one energy to play";
    // Fatal, because the checks below index the first two entries.
    ASSERT_GE(saved.challengeLevelStates.size(), 2u);
    EXPECT_EQ(saved.challengeLevelStates[0].levelState, LevelStates::Success);
    EXPECT_EQ(saved.challengeLevelStates[0].bestMoveCount, 2) << "two screws moved";
    // Challenge 2 is open at level 4 too, but buying the first one must leave it on sale.
    EXPECT_EQ(saved.challengeLevelStates[1].levelState, LevelStates::LockNeedMoney);
    for (const char* shot : {"challenge_menu.png", "challenge_board.png", "challenge_success.png",
                             "challenge_menu_after_win.png"})
        Shot(shot);
    std::printf("challenge 1: gold 150 -> %d, energy 5 -> %d, best %d moves\n", saved.money,
                saved.energyData.currentEnergy, saved.challengeLevelStates[0].bestMoveCount);
}

TEST_F(ChallengeRun, ABossOfferedAtItsLevelIsAcceptedWonAndPaysItsGold) {
    // With no gold at the start, the 300 at the end can only come from the run.
    Save(4, 0, 5);
    const engine::Json report =
        Run("boss_won.script", 1000, {{250, "boss_offer.png"}, {430, "boss_board.png"}});
    EXPECT_EQ(Events(report), (std::vector<std::string>{"LevelStateSuccessEvent", "LevelSuccessEvent"}));
    EXPECT_EQ(report.at("level").at("state"), "RoadMap");
    const Zelvo::Data saved = Saved();
    EXPECT_EQ(saved.level, 4) << "the boss is not the level it was offered at";
    EXPECT_EQ(saved.money, 300) << "the boss's reward";
    EXPECT_EQ(saved.bossLevelOfferList, std::vector<int>{4});
    Shot("boss_offer.png");
    Shot("boss_board.png");
    std::printf("boss: gold 0 -> %d\n", saved.money);
}

TEST_F(ChallengeRun, ATimedChallengeRunsOutOfTimeAndGoesOnWithTheExtraSeconds) {
    // The order is the challenge number: index 1 is challenge 2, already bought, so no gold is
    // needed to play it.
    const std::vector<Zelvo::LevelStateHolder> bought = {{"levels/level_2", LevelStates::LockNeedMoney, 0, 0},
                                                         {"levels/level_3", LevelStates::Unlock, 0, 0}};
    Save(4, 0, 3, bought);
    // Stops the script after the extra seconds are granted but before the win; the second run
    // below plays the same script on to 1300 frames.
    const engine::Json continued =
        Run("challenge_out_of_time.script", 760, {{620, "out_of_time.png"}, {750, "extra_time.png"}});
    EXPECT_EQ(Events(continued), std::vector<std::string>{"TimeCountFinishEvent"});
    EXPECT_EQ(continued.at("level").at("state"), "Started") << "play goes on after the extra seconds";
    const float left = continued.at("board").at("timeLeft").get<float>();
    // The challenge's own clock has only four seconds, so more than 12 left proves that the extra
    // time was added.
    EXPECT_GT(left, 12.0f) << "fifteen extra seconds, a few of them gone";
    EXPECT_LE(left, 15.0f);
    EXPECT_EQ(Saved().energyData.currentEnergy, 2) << "costs 3 to start, takes one";
    EXPECT_EQ(Saved().challengeLevelStates[1].levelState, LevelStates::Fail)
        << "stored when the time ran out";
    Shot("out_of_time.png");
    Shot("extra_time.png");

    // Puts back what the first run changed: energy from 2 to 3, and challenge 2 from Fail to
    // Unlock.
    Save(4, 0, 3, bought);
    const engine::Json won = Run("challenge_out_of_time.script", 1300);
    EXPECT_EQ(Events(won), (std::vector<std::string>{"TimeCountFinishEvent", "LevelStateSuccessEvent",
                                                     "LevelSuccessEvent"}));
    // A win after the extra seconds replaces the Fail stored when the clock ran out.
    EXPECT_EQ(Saved().challengeLevelStates[1].levelState, LevelStates::Success);
    EXPECT_EQ(Saved().challengeLevelStates[1].bestMoveCount, 4);
    EXPECT_EQ(Saved().money, 80);
}

TEST_F(ChallengeRun, AGoldItemOnTheSecondStageIsClaimedWithTheAdAndPlayGoesOn) {
    Save(1, 0, 5);
    // Written before the run so that the game starts with it. The list names levels without gold
    // items, so 15 alone leaves level 1 free to have one. The temporary stream closes at the end
    // of the statement, with the file complete.
    std::ofstream(out / "data" / "remote-config.json") << R"({"gold_items_levels": "15"})";
    const engine::Json report =
        Run("gold_item.script", 1100,
            {{590, "gold_item_shine.png"}, {740, "gold_popup.png"}, {800, "gold_claimed.png"}});
    // One LevelStateSuccessEvent for each of the two stages; the gold item is removed and its
    // pop-up closed between them.
    EXPECT_EQ(Events(report), (std::vector<std::string>{"LevelStateSuccessEvent", "BeforeLevelEndEvent",
                                                        "GoldItemRemovedEvent", "GoldClaimUiClosedEvent",
                                                        "LevelStateSuccessEvent", "LevelSuccessEvent"}));
    const int claimed = Saved().money;
    // The multiplier depends on where the bar stands, so only its bounds are checked: 2x gives 10,
    // 3x gives 15, and each result divides by 5.
    EXPECT_GE(claimed, 10) << "the gold item's 5 times the bar's multiplier, 2x at least";
    EXPECT_EQ(claimed % 5, 0);
    EXPECT_EQ(Saved().level, 2);
    Shot("gold_item_shine.png");
    Shot("gold_popup.png");
    Shot("gold_claimed.png");
    std::printf("gold item claimed: %d gold\n", claimed);
}

}  // namespace
