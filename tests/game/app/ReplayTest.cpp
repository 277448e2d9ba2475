// Recordings of a run and their replays, through the game binary: the same state at the end, and
// recordings this game cannot follow refused with their reason.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/JsonVisit.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/HandmadeContent.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kTwoLevels = std::string(SCREW_SOURCE_DIR) + "/tests/game/app/two_levels.script";

struct GameRun {
    int status;
    std::string err;
};

class ReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("screwpuzzle_replay_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    GameRun Game(const std::string& args, const std::string& environment = "") {
        const std::string err = (dir / "stderr.txt").string();
        const std::string cmd = environment + SCREWPUZZLE_BIN + " --headless --content-dir " +
                                test_support::HandmadeContent() + " " + args + " > /dev/null 2> " + err;
        const int raw = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }
    engine::Json Read(const std::string& name) {
        std::ifstream in(dir / name);
        return engine::Json::parse(in);
    }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    // The recording of the two-level script, made once per test: a player with 100 gold, and both
    // boosters open from the first levels by the remote values.
    std::string Record() {
        fs::create_directories(dir / "data");
        {
            engine::SettingsStore store(dir / "data" / engine::SettingsStore::kFileName);
            store.SetString("Save", R"({"level":1,"money":100})");
        }
        std::ofstream(dir / "data" / "remote-config.json")
            << R"({"remove_screw_booster_level": 1, "remove_stick_booster_level": 2})";
        const GameRun r = Game("--frames 1800 --script " + kTwoLevels + " --data-dir " + Path("data") +
                               " --record " + Path("run.jsonl") + " --report " + Path("recorded.json"));
        EXPECT_EQ(r.status, 0) << r.err;
        return Path("run.jsonl");
    }
    // The recording with its header line rewritten.
    std::string WithHeader(const std::string& recording, const std::string& name,
                           const std::function<void(engine::Json&)>& change) {
        std::ifstream in(recording);
        std::string header, rest, line;
        std::getline(in, header);
        while (std::getline(in, line)) rest += line + "\n";
        engine::Json h = engine::Json::parse(header);
        change(h);
        std::ofstream(dir / name) << h.dump() << "\n" << rest;
        return Path(name);
    }

    fs::path dir;
};

TEST_F(ReplayTest, TwoLevelsRecordedReplayToTheSameStateAndSavedRecord) {
    const std::string recording = Record();
    const engine::Json recorded = Read("recorded.json");
    ASSERT_EQ(recorded.at("board").at("savedLevel"), 3) << "the script wins levels 1 and 2";
    const engine::Json saved = engine::Json::parse(recorded.at("savedRecord").get<std::string>());
    EXPECT_EQ(saved.at("screwRemoveBoosterCount"), 0) << "the screw booster's stock was used";
    EXPECT_EQ(saved.at("stickRemoveBoosterCount"), 0) << "the hammer's stock was used";
    EXPECT_EQ(saved.at("money"), 75) << "100, less the screw booster bought, plus level 1's gold";
    EXPECT_LT(fs::file_size(recording), 20000u) << "a recording is a short line per input";

    // No --data-dir: the replay plays in a temporary folder, from the record the recording started
    // with, and the folder goes with the run.
    fs::create_directories(dir / "tmp");
    const GameRun r =
        Game("--replay " + recording + " --report " + Path("replayed.json"), "TMPDIR=" + Path("tmp") + " ");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the replay's data folder is left behind";
    const engine::Json replayed = Read("replayed.json");
    EXPECT_EQ(replayed.at("stateHash"), recorded.at("stateHash"));
    EXPECT_EQ(replayed.at("savedRecord"), recorded.at("savedRecord"));
    EXPECT_EQ(replayed.at("frames"), recorded.at("frames"));
    EXPECT_TRUE(replayed.at("replay").at("sameState").get<bool>());
    // The clock the game read is the recorded one, not the replaying machine's.
    EXPECT_THAT(replayed.at("savedRecord").get<std::string>(),
                HasSubstr("\"lastEnergyTime\":\"01/01/2026 12:0"));

    // A run that goes on from the recording's saved record is recorded with it, and replays too.
    const GameRun again = Game("--frames 300 --script " + kTwoLevels + " --data-dir " + Path("data") +
                               " --record " + Path("second.jsonl") + " --report " + Path("second.json"));
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_EQ(Game("--replay " + Path("second.jsonl") + " --report " + Path("second-replayed.json")).status,
              0);
    EXPECT_EQ(Read("second-replayed.json").at("savedRecord"), Read("second.json").at("savedRecord"));
    EXPECT_THAT(Read("second.json").at("savedRecord").get<std::string>(), HasSubstr("\"level\":3"));
}

// The autoplayer presses Continue after a frame's update, between two frames' events: its presses
// and taps are recorded and land at the same moments in the replay.
TEST_F(ReplayTest, AnAutoplayedRunReplaysToTheSameState) {
    const std::string shipped = std::string(SCREW_SOURCE_DIR) + "/content";
    const std::string run = std::string(SCREWPUZZLE_BIN) + " --headless --content-dir " + shipped;
    const std::string record = run + " --frames 3000 --autoplay-levels 2 --data-dir " + Path("auto-data") +
                               " --record " + Path("auto.jsonl") + " --report " + Path("auto.json") +
                               " > /dev/null 2>&1";
    ASSERT_EQ(std::system(record.c_str()), 0);
    const std::string replay = run + " --replay " + Path("auto.jsonl") + " --report " +
                               Path("auto-replayed.json") + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(replay.c_str()), 0);
    EXPECT_EQ(Read("auto-replayed.json").at("stateHash"), Read("auto.json").at("stateHash"));
    EXPECT_EQ(Read("auto-replayed.json").at("level").at("level"), 3) << "two levels won, the third opened";
}

// Level 14's second stage (of three) holds a gold item, after a first stage won in the same run: the autoplay
// answers its pop-up and counts the stage won, not mistaking the first stage's success for its own.
TEST_F(ReplayTest, AnAutoplayedSecondStageWithAGoldItemIsWon) {
    fs::create_directories(dir / "data");
    {
        engine::SettingsStore store(dir / "data" / engine::SettingsStore::kFileName);
        store.SetString(
            "Save", R"({"level":14,"isScrewRemoveBoosterActive":true,"isStickRemoveBoosterActive":true})");
    }
    const std::string out = Path("autoplay.txt");
    const std::string cmd = std::string(SCREWPUZZLE_BIN) + " --headless --content-dir " + SCREW_SOURCE_DIR +
                            "/content --frames 6000 --autoplay-levels 1 --data-dir " + Path("data") + " > " +
                            out + " 2>&1";
    const int raw = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << text.str();
    EXPECT_THAT(text.str(), HasSubstr("autoplay: 1 levels won (14 to 14), 3 stages,")) << text.str();
    EXPECT_THAT(text.str(), Not(HasSubstr("not won"))) << text.str();
}

TEST_F(ReplayTest, RecordingsThisGameCannotFollowAreRefusedWithTheirReason) {
    const std::string recording = Record();
    struct Case {
        std::string name;
        std::function<void(engine::Json&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"old-format.jsonl", [](engine::Json& h) { h["format"] = 0; },
         "a recording of format 0; this game plays format 1 only"},
        {"other-version.jsonl", [](engine::Json& h) { h["game"] = "screwpuzzle 0.9.0"; },
         "recorded by screwpuzzle 0.9.0"},
        {"other-game.jsonl", [](engine::Json& h) { h["recording"] = "another"; },
         "not a recording of this game"},
    };
    // A refused replay leaves no temporary data folder behind either.
    fs::create_directories(dir / "tmp");
    const std::string tmp = "TMPDIR=" + Path("tmp") + " ";
    for (const Case& c : cases) {
        const std::string file = WithHeader(recording, c.name, c.change);
        const GameRun r = Game("--replay " + file, tmp);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_THAT(r.err, HasSubstr(file + ": " + c.message)) << c.name;
    }

    // Cut off before its end line: the recording run never finished.
    std::ifstream in(recording);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    body.erase(body.rfind("{\"end\""));
    std::ofstream(dir / "cut.jsonl") << body;
    const GameRun cut = Game("--replay " + Path("cut.jsonl"), tmp);
    EXPECT_EQ(cut.status, 2);
    EXPECT_THAT(cut.err, HasSubstr("has no end line"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "a refused replay's data folder is left behind";
}

TEST_F(ReplayTest, AReplayThatEndsElsewhereFailsAndNeverWritesIntoAPlayersFolder) {
    const std::string recording = Record();
    std::ifstream in(recording);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // A tap moved: the replay leaves the recorded course.
    const size_t tap = body.find("\"at\":[");
    ASSERT_NE(tap, std::string::npos);
    body.replace(tap, 6, "\"at\":[1");
    std::ofstream(dir / "moved.jsonl") << body;
    const GameRun moved = Game("--replay " + Path("moved.jsonl"));
    EXPECT_EQ(moved.status, 3);
    EXPECT_THAT(moved.err, HasSubstr("the replay ended in state"));

    // A folder with the player's files in it is not played over.
    const GameRun refused = Game("--replay " + recording + " --data-dir " + Path("data"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.err, HasSubstr("plays in an empty data folder"));
}

}  // namespace
