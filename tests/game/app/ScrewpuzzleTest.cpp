// Runs the game binary the way tools and CI do: headless, from the command line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/JsonVisit.h"

namespace {

using ::testing::HasSubstr;

// What is left of a finished run: its exit code, or -1 if the process did not exit normally, and
// its error output.
struct Outcome {
    int status;
    std::string err;
};

class ScrewpuzzleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("screwpuzzle_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Outcome Start(const std::string& args, const std::string& program = SCREWPUZZLE_BIN) {
        const std::string err = (dir / "stderr.txt").string();
        std::string cmd =
            program + " " + args + " --data-dir " + (dir / "data").string() + " > /dev/null 2> " + err;
        int raw = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }
    std::string File(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
};

TEST_F(ScrewpuzzleTest, SampleSceneWalksThroughLoadUnloadAndReload) {
    const std::string report = (dir / "report.json").string();
    Outcome r = Start("--headless --frames 600 --scene sample --report " + report);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    engine::Json j = engine::Json::parse(in);
    EXPECT_EQ(j["frames"], 600);
    EXPECT_EQ(j["activeScene"], "sample");
    // The additive scene was unloaded on the way, so just the reloaded sample is left open.
    EXPECT_EQ(j["scenes"], engine::Json::array({"sample"}));
    std::vector<std::string> events;
    for (const auto& e : j["sceneEvents"])
        events.push_back(e["event"].get<std::string>() + " " + e["scene"].get<std::string>() + " " +
                         e["mode"].get<std::string>());
    EXPECT_THAT(events, ::testing::ElementsAre("loaded sample single", "loaded sample_extra additive",
                                               "unloaded sample_extra additive", "unloaded sample single",
                                               "loaded sample single"));
    // Loads land between frames, in order.
    EXPECT_LT(j["sceneEvents"][1]["frame"].get<int>(), j["sceneEvents"][2]["frame"].get<int>());

    // Headless runs do not depend on thread timing: a second run reports the same frames.
    const std::string again = (dir / "again.json").string();
    ASSERT_EQ(Start("--headless --frames 600 --scene sample --report " + again).status, 0);
    std::ifstream in2(again);
    // Comparing whole events includes their frame numbers, so a load that lands one frame later
    // fails here.
    EXPECT_EQ(engine::Json::parse(in2)["sceneEvents"], j["sceneEvents"]);
}

TEST_F(ScrewpuzzleTest, BadOptionsAndScriptsExitWithStatusTwo) {
    Outcome unknown = Start("--headless --frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.err, HasSubstr("frobnicate"));

    const std::string script = File("input.txt", "10 tap 540 960\n20 key L\n30 tap here\n");
    Outcome bad = Start("--headless --frames 5 --script " + script);
    EXPECT_EQ(bad.status, 2);
    EXPECT_THAT(bad.err, HasSubstr("input.txt:3:"));

    Outcome good = Start("--headless --frames 40 --fixed-dt 0.02 --script " +
                         File("ok.txt", "10 tap 540 960\n20 key M\n"));
    EXPECT_EQ(good.status, 0) << good.err;

    Outcome missing = Start("--headless --frames 5 --scene ../outside");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("refused"));
}

// The installed tree (bin/, share/screwpuzzle/content) moved as a whole still finds its content and
// its font, and plays from the road map into level 1 without the checkout's content folder.
TEST_F(ScrewpuzzleTest, AnInstalledGameMovedElsewhereStartsAndPlaysLevelOne) {
    const std::filesystem::path installed = dir / "installed", moved = dir / "moved";
    const std::string install = std::string(CMAKE_COMMAND) + " --install " + SCREW_BINARY_DIR + " --prefix " +
                                installed.string() + " --component game > " + (dir / "install.txt").string();
    ASSERT_EQ(std::system(install.c_str()), 0);
    std::filesystem::rename(installed, moved);
    ASSERT_TRUE(std::filesystem::exists(moved / "share/screwpuzzle/content/fonts/DejaVuSans.ttf"));
    EXPECT_FALSE(std::filesystem::exists(moved / "share/screwpuzzle/content/scenes/gallery.json"));
    EXPECT_FALSE(std::filesystem::exists(moved / "share/screwpuzzle/content/scenes/levels"));

    // Run from a folder without content, so nothing is found relative to the working folder.
    const std::string report = (dir / "report.json").string();
    const std::string script = File("continue.txt", "60 button RoadMap/Continue\n");
    Outcome r = Start("--headless --frames 200 --script " + script + " --report " + report,
                      "cd " + dir.string() + " && " + (moved / "bin/screwpuzzle").string());
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    engine::Json j = engine::Json::parse(in);
    EXPECT_EQ(j["level"]["level"], 1);
    EXPECT_EQ(j["level"]["levelData"]["showRoadMap"], false);
    EXPECT_TRUE(j["level"].contains("scene")) << j["level"].dump();

    Outcome lost = Start("--headless --frames 5 --content-dir " + (dir / "nothing").string(),
                         (moved / "bin/screwpuzzle").string());
    EXPECT_EQ(lost.status, 2);
}

// A headless run maps the window, font, picture and sound libraries only for what it does: none
// for a run that draws nothing, the font and picture ones for a screenshot, never the sound one.
TEST_F(ScrewpuzzleTest, AHeadlessRunOpensOnlyTheLibrariesItUses) {
#ifdef SCREW_SDL_LINKED
    GTEST_SKIP() << "this build links SDL";
#endif
    const std::string loader = std::string("LD_DEBUG=files ") + SCREWPUZZLE_BIN;
    Outcome plain = Start("--headless --frames 1", loader);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_THAT(plain.err, HasSubstr("libstdc++")) << "the loader wrote no list of files";
    EXPECT_THAT(plain.err, ::testing::Not(HasSubstr("libSDL2")));

    const std::string shot = (dir / "shot.png").string();
    Outcome pictured = Start("--headless --frames 1 --screenshot 0 " + shot, loader);
    ASSERT_EQ(pictured.status, 0) << pictured.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_THAT(pictured.err, HasSubstr("libSDL2_image"));
    EXPECT_THAT(pictured.err, HasSubstr("libSDL2_ttf"));
    EXPECT_THAT(pictured.err, ::testing::Not(HasSubstr("libSDL2_mixer")));
}

// A button path runs from parent to child and may begin at any object, a scene's root or not.
TEST_F(ScrewpuzzleTest, AButtonPathMayBeginAtAnyObject) {
    const struct {
        std::string path;
        bool found;
    } cases[] = {{"RoadMap/Continue", true},
                 {"Continue", true},
                 {"Canvas/Continue", false},
                 {"Nothing/Continue", false}};
    for (const auto& c : cases) {
        const std::string report = (dir / "report.json").string();
        const std::string script = File("press.txt", "60 button " + c.path + "\n");
        std::filesystem::remove_all(dir / "data");
        Outcome r = Start("--headless --frames 120 --script " + script + " --report " + report);
        ASSERT_EQ(r.status, 0) << r.err;
        std::ifstream in(report);
        const engine::Json j = engine::Json::parse(in);
        EXPECT_EQ(j["level"]["levelData"]["showRoadMap"], !c.found) << c.path;
        EXPECT_EQ(j.contains("scriptProblems"), !c.found) << c.path;
    }
}

// The README's example script wins level 1 on the shipped level set and lands on the road map.
TEST_F(ScrewpuzzleTest, TheReadmeExampleScriptWinsLevelOne) {
    const std::string report = (dir / "report.json").string();
    Outcome r = Start("--headless --frames 900 --script " + std::string(SCREW_SOURCE_DIR) +
                      "/docs/examples/level1.script --report " + report);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    const engine::Json j = engine::Json::parse(in);
    EXPECT_FALSE(j.contains("scriptProblems")) << j["scriptProblems"].dump();
    EXPECT_TRUE(j["systemErrors"].empty()) << j["systemErrors"].dump();
    EXPECT_EQ(j["level"]["level"], 2);
    EXPECT_EQ(j["level"]["state"], "RoadMap");
}

}  // namespace
