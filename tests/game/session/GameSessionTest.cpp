// The game session: games one after another in one process leave nothing behind, and an error a
// system throws cannot pass unnoticed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/JsonVisit.h"
#include "framework/ecs/ZelvoInject.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HandmadeContent.h"
#include "tests/support/ScriptedGame.h"

namespace fs = std::filesystem;

namespace {

const std::string kScript = std::string(SCREW_SOURCE_DIR) + "/tests/game/board/two_stage_level.script";
// Used for both the in-process games and the spawned one, since reports are comparable only after
// equally long runs.
constexpr int kFrames = 900;

// The process id keeps test processes running at the same time apart, and clearing first drops
// what an earlier process with the same id may have left.
fs::path Fresh(const std::string& name) {
    fs::path out = fs::temp_directory_path() / ("screw_session_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(out);
    fs::create_directories(out);
    return out;
}

// The saved record holds the wall-clock time of the last energy change, and the state hash covers
// it: two runs a second apart differ there and nowhere else.
engine::Json WithoutWallTime(engine::Json report) {
    // The saved record is JSON text inside the report, so it has to be parsed before one member
    // can be removed. It goes back as an object, which makes the later comparison go by members
    // and not by text.
    engine::Json saved = engine::Json::parse(report.at("savedRecord").get<std::string>());
    saved["energyData"].erase("lastEnergyTime");
    report["savedRecord"] = saved;
    report.erase("stateHash");
    return report;
}

TEST(GameSession, TwoGamesOneAfterTheOtherReportWhatAFreshProcessReports) {
    // Starts at a failing value, so a first run that never sets it is caught.
    int status = -1;
    const engine::Json first = test_support::RunScriptedGame(Fresh("first"), kScript, kFrames, {}, status);
    ASSERT_EQ(status, 0);
    const engine::Json second = test_support::RunScriptedGame(Fresh("second"), kScript, kFrames, {}, status);
    ASSERT_EQ(status, 0);

    const fs::path fresh = Fresh("process");
    const std::string command =
        std::string(SCREWPUZZLE_BIN) + " --headless --frames " + std::to_string(kFrames) + " --content-dir " +
        test_support::HandmadeContent() + " --data-dir " + (fresh / "data").string() + " --script " +
        kScript + " --report " + (fresh / "report.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(fresh / "report.json");
    const engine::Json process = engine::Json::parse(in);

    // Shows that the script really played and won. Without this, games that did nothing would
    // compare equal too.
    EXPECT_EQ(first.at("board").at("savedLevel"), 2) << "the first game won level 1";
    EXPECT_EQ(WithoutWallTime(second), WithoutWallTime(first))
        << "the second game started where a new process starts, not where the first ended";
    EXPECT_EQ(WithoutWallTime(process), WithoutWallTime(first));
}

// Throws on every update, like a system with a fault.
struct FaultySystem : Zelvo::Ecs::UpdateSystem {
    void OnUpdate(float) override { throw std::runtime_error("the board fell apart"); }
};

class SessionHarness : public ::testing::Test {
  protected:
    void SetUp() override {
        data = Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
        test_support::ResetGameProcess(data);
        game = std::make_unique<test_support::GameHarness>(std::string(SCREW_SOURCE_DIR) +
                                                           "/tests/game/flow/content");
        game->scenes->LoadScene("main");
        // These frames run before the faulty system joins, so the errors counted in the tests come
        // only from frames the tests run themselves.
        game->Frames(2);
        auto group = game->world().CreateSystemsGroup();
        group->Add<FaultySystem>();
        game->world().AddSystemsGroup(3, std::move(group));
    }
    void TearDown() override {
        // The game goes before its data folder is deleted.
        game.reset();
        fs::remove_all(data);
    }
    fs::path data;
    std::unique_ptr<test_support::GameHarness> game;
};

TEST_F(SessionHarness, ASystemErrorFailsTheRunWithTheSystemAndTheMessage) {
    try {
        // The first of the three frames throws. Reaching the next line means the error was
        // swallowed, which ADD_FAILURE reports.
        game->Frames(3);
        ADD_FAILURE() << "the frames went on over a system error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("FaultySystem"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("the board fell apart"));
    }
    EXPECT_EQ(game->systemErrors().size(), 1u) << "the run stopped at the first frame with an error";
}

TEST_F(SessionHarness, ATestThatExpectsSystemErrorsSeesThemAll) {
    // With this set, Frames records errors and carries on. One system throwing once a frame for
    // three frames gives three entries.
    game->expectSystemErrors = true;
    game->Frames(3);
    ASSERT_EQ(game->systemErrors().size(), 3u);
    // The recorded name is the full type name, including the unnamed namespace this struct lives
    // in.
    EXPECT_EQ(game->systemErrors().errors()[0].system, "(anonymous namespace)::FaultySystem");
}

}  // namespace
