/*
 * Drives a whole headless Host over a throwaway content folder and judges it by its return status,
 * its JSON report and counters kept in test components. The fixture writes a starting scene and
 * fills the options; the host tests then add scripts or scenes and adjust the options before
 * building a Host, which gets components through the registry under the type names used in the
 * scene JSON. A completed run returns 0 and a refused or broken one 2. The command-line parser is
 * tested separately, without a host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/platform/Host.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class Pauses : public Component {
  public:
    // Counters are static because the scene loader creates the component and the test holds no
    // pointer to it. Nothing resets them, so the exact counts hold only while a single test in the
    // process sends pauses.
    void OnApplicationPause(bool p) override { (p ? paused : resumed)++; }
    static inline int paused = 0, resumed = 0;
};

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process reuse the path, which works because TearDown deletes it.
        dir = std::filesystem::temp_directory_path() / ("screw_host_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a Host reads it.
        std::ofstream(dir / "scenes" / "start.json")
            << R"({"objects": [{"name": "P", "components": [{"type": "Pauses"}]}]})";
        registry.Register<Pauses>("Pauses");
        options.headless = true;
        options.frames = 10;
        options.scene = "start";
        options.contentDir = dir.string();
        options.dataDir = (dir / "data").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Returns the full path because the script option takes a path, unlike the scene option, which
    // takes a bare name.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
    ComponentRegistry registry;
    HostOptions options;
};

TEST_F(HostTest, RunsTheScriptAndWritesTheReport) {
    // All three frames lie within the ten-frame run. No object is called Nowhere, so that click
    // ends up in the report as a problem and the status stays 0.
    options.scriptFile = Write("s.txt", "2 pause\n4 resume\n5 button Nowhere\n");
    options.reportFile = (dir / "report.json").string();
    options.screenshots = {{3, (dir / "shot.png").string()}};
    Host host(options, &registry);
    host.AddReportSection("level", [] { return Json{{"state", "none"}}; });
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(AppPaths::dataDir(), options.dataDir);
    EXPECT_EQ(Pauses::paused, 1);
    EXPECT_EQ(Pauses::resumed, 1);

    std::ifstream in(options.reportFile);
    Json report = Json::parse(in);
    EXPECT_EQ(report["frames"], 10);
    EXPECT_EQ(report["activeScene"], "start");
    EXPECT_EQ(report["scenes"], Json::array({"start"}));
    EXPECT_EQ(report["sceneEvents"][0]["event"], "loaded");
    EXPECT_EQ(report["level"]["state"], "none");
    EXPECT_THAT(report["screenshots"][0].get<std::string>(), HasSubstr("not taken"));  // no renderer here
    EXPECT_THAT(report["scriptProblems"][0].get<std::string>(), HasSubstr("Nowhere"));
}

// Loads a scene when it starts, as the game loads each level on top of its main scene.
class LoadsAnother : public Component {
  public:
    // Additive loading keeps the main scene in place, and a failed load shows up only once the
    // host is already running.
    void Start() override { SceneManager::Current()->LoadSceneAsync(next, LoadSceneMode::Additive); }
    // Static for the same reason as the pause counters: set it before each run, since Start reads
    // it.
    static inline std::string next;
};

TEST_F(HostTest, ABadScriptOrAnUnloadableSceneStopsTheRunWithStatusTwo) {
    // The first line is valid, so this shows that one unknown action is enough to refuse the whole
    // script.
    options.scriptFile = Write("bad.txt", "1 tap 1 2\n2 wiggle\n");
    EXPECT_EQ(Host(options, &registry).Run(), 2);
    // Without clearing the bad script, the next run would return 2 because of it and prove nothing
    // about the scene.
    options.scriptFile.clear();
    options.scene = "missing";
    EXPECT_EQ(Host(options, &registry).Run(), 2);

    // A later scene that cannot be read stops the run too, after the report is written.
    registry.Register<LoadsAnother>("LoadsAnother");
    std::ofstream(dir / "scenes" / "main.json")
        << R"({"objects": [{"components": [{"type": "LoadsAnother"}]}]})";
    // 1e999 is too large for a double, so this file exists but cannot be read; "missing" below
    // covers a scene with no file at all.
    std::ofstream(dir / "scenes" / "level.json") << R"({"objects": [{"name": 1e999}]})";
    options.scene = "main";
    options.frames = 50;
    options.reportFile = (dir / "report.json").string();
    for (const char* next : {"level", "missing"}) {
        LoadsAnother::next = next;
        EXPECT_EQ(Host(options, &registry).Run(), 2) << next;
        std::ifstream in(options.reportFile);
        const Json report = Json::parse(in);
        // Far below the 50 frames asked for, so the run was cut short by the failed load and did
        // not simply reach its end.
        EXPECT_LT(report["frames"].get<int>(), 5) << next;
        EXPECT_EQ(report["sceneEvents"].back()["event"], "load failed") << report.dump();
    }
    // The counterpart: the same set-up with a readable, empty scene returns 0, so the failures
    // above come from the load itself.
    LoadsAnother::next = "main_again";
    std::ofstream(dir / "scenes" / "main_again.json") << R"({"objects": []})";
    EXPECT_EQ(Host(options, &registry).Run(), 0);
}

TEST(HostCommandLineTest, OptionsAndTheirErrors) {
    // Takes the arguments by value because argv needs writable characters. The array has no
    // closing null pointer, so the parser has to go by the count.
    auto parse = [](std::vector<std::string> args, HostOptions& o) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return ParseHostCommandLine(static_cast<int>(argv.size()), argv.data(), o, "screwpuzzle");
    };
    HostOptions o;
    // A result of -1 means the options were accepted and the program may go on; 2 is the exit
    // status for a bad command line.
    EXPECT_EQ(
        parse({"screwpuzzle", "--headless", "--fixed-dt", "0.02", "--data-dir", "/tmp/d", "--screenshot", "5",
               "a.png", "--screenshot", "9", "b.png", "--report", "r.json", "--scene", "sample"},
              o),
        -1);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);  // the headless default
    EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1], (std::pair<int64_t, std::string>{9, "b.png"}));

    HostOptions d;
    EXPECT_EQ(parse({"screwpuzzle", "--frames", "3"}, d), -1);
    EXPECT_FALSE(d.dataDir.empty());  // the user's data folder
    EXPECT_EQ(d.windowWidth, 0);      // fitted to the display

    HostOptions w;
    EXPECT_EQ(parse({"screwpuzzle", "--window", "607x1080"}, w), -1);
    EXPECT_EQ(w.windowWidth, 607);
    EXPECT_EQ(w.windowHeight, 1080);
    // In turn: no separator, zero size, trailing text, missing width, negative width and a height
    // out of range.
    for (const char* size : {"1080", "0x0", "600x900px", "x960", "-540x960", "540x99999"}) {
        HostOptions b;
        EXPECT_EQ(parse({"screwpuzzle", "--window", size}, b), 2) << size;
    }

    // NaN needs its own cases because every ordered comparison with it is false, so a plain "not
    // above zero" test would let it through.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"screwpuzzle", "--fly"},
                                                {"screwpuzzle", "--frames", "many"},
                                                {"screwpuzzle", "--frames", "-3"},
                                                {"screwpuzzle", "--screenshot", "x", "a.png"},
                                                {"screwpuzzle", "--fixed-dt", "0"},
                                                {"screwpuzzle", "--fixed-dt", "nan"},
                                                {"screwpuzzle", "--fixed-dt", "-nan"},
                                                {"screwpuzzle", "--fixed-dt", "inf"},
                                                {"screwpuzzle", "--frames", "nan"},
                                                {"screwpuzzle", "--screenshot", "nan", "a.png"},
                                                {"screwpuzzle", "extra"}}) {
        HostOptions b;
        EXPECT_EQ(parse(bad, b), 2) << testing::PrintToString(bad);
    }
}

}  // namespace
}  // namespace engine
