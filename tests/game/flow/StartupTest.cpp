// The game binary refuses a catalogue it cannot play before its first frame.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
// The result of one run of the binary: its exit code, or -1 when it could not be started or did
// not exit normally, and the text it wrote to stdout and stderr together.
struct GameRun {
    int status;
    std::string output;
};

// Runs the binary through the shell for three headless frames and waits for it to end. popen hands
// back stdout alone, so 2>&1 is what brings error messages into the output. Both paths stand in
// single quotes, so they may hold spaces but no single quote.
GameRun RunGame(const fs::path& content, const fs::path& data) {
    const std::string command = std::string(SCREWPUZZLE_BIN) + " --headless --frames 3 --content-dir '" +
                                content.string() + "' --data-dir '" + data.string() + "' 2>&1";
    // Starting from -1 keeps a failed popen from passing for any expected exit code.
    GameRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // The loop above has read to the end of the stream by now, so the child was not cut off while
    // still writing. pclose returns a wait status, not the exit code itself.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
}  // namespace

// Puts one broken catalogue after another into a copy of the content and expects each run to end
// with status 2 and to name the member at fault.
TEST(Startup, ABrokenCatalogueStopsTheGameWithStatusTwoNamingTheEntry) {
    // The process id keeps test processes running side by side out of each other's folders.
    // Clearing the folder first removes what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("screw_startup_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The catalogue is overwritten below, so the game is pointed at a copy and the source tree
    // stays as it is.
    fs::copy(fs::path(SCREW_SOURCE_DIR) / "content", root / "content", fs::copy_options::recursive);
    struct Case {
        const char* catalogue;
        const char* named;
    };
    // Each catalogue is wrong in one place. In the second, loopStartIndex 1 lies past the only
    // entry, which has index 0. The last one has a good level list and a bad road map, so the road
    // map's scene names are covered too.
    const Case cases[] = {
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "roadmap"}]}, "levelList": []})", "levelList"},
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "roadmap"}]}, "loopStartIndex": 1,
             "levelList": [{"levelScenes": [{"sceneName": "roadmap"}]}]})",
         "loopStartIndex"},
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "roadmap"}]},
             "levelList": [{"levelScenes": [{"sceneName": "no_such_scene"}]}]})",
         "levelList[0].levelScenes[0].sceneName"},
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "roadmap"}]}, "levelList": [{"levelScenes": []}]})",
         "levelList[0].levelScenes"},
        // The file exists, but the scene loader refuses a name that leaves the scenes folder.
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "roadmap"}]},
             "levelList": [{"levelScenes": [{"sceneName": "../prefabs/screw"}]}]})",
         "levelList[0].levelScenes[0].sceneName: \"../prefabs/screw\" is refused"},
        {R"({"RoadMapUI": {"levelScenes": [{"sceneName": "/etc/passwd"}]},
             "levelList": [{"levelScenes": [{"sceneName": "roadmap"}]}]})",
         "RoadMapUI.levelScenes[0].sceneName: \"/etc/passwd\" is refused"},
    };
    for (const Case& c : cases) {
        // The temporary stream truncates the old catalogue and is closed at the end of this
        // statement, so the whole text is on disk before the game starts.
        std::ofstream(root / "content" / "level_database.json") << c.catalogue;
        const GameRun run = RunGame(root / "content", root / "data");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
    fs::remove_all(root);
}

// Plays a scripted run and reads the report it leaves, checking the order of scene loads and the
// state of the first level. No content folder is passed, so the binary uses its own default.
TEST(Startup, TheGameOpensOnTheRoadMapAndItsContinueButtonLoadsLevelOne) {
    const fs::path root = fs::temp_directory_path() / ("screw_continue_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "script.txt") << "60 button RoadMap/Continue\n";
    const std::string command = std::string(SCREWPUZZLE_BIN) + " --headless --frames 120 --data-dir '" +
                                (root / "data").string() + "' --script '" + (root / "script.txt").string() +
                                "' --report '" + (root / "report.json").string() + "' > /dev/null 2>&1";
    // Stops the test here when the run fails, since the report parsed next may then not exist. The
    // output is thrown away because the checks rest on the report.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(root / "report.json");
    const auto report = nlohmann::json::parse(in);
    std::vector<std::string> sequence;
    // An entry with event "loaded" and scene "start" becomes "loaded start".
    for (const auto& e : report["sceneEvents"])
        sequence.push_back(e["event"].get<std::string>() + " " + e["scene"].get<std::string>());
    const std::vector<std::string> expected = {"loaded start",   "unloaded start",   "loaded main",
                                               "loaded roadmap", "unloaded roadmap", "unloaded main",
                                               "loaded main"};
    // Seven events are expected by name and index 7 is read as well, so at least eight are needed.
    // A shorter list must end the test before the iterators below run past its end.
    ASSERT_GE(sequence.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 7), expected);
    // A search from the back that may only start at 0 is a prefix test. The name of the content
    // scene is left open.
    EXPECT_EQ(sequence[7].rfind("loaded ", 0), 0u) << "then the first level's content scene";
    EXPECT_EQ(report["level"]["state"], "NotStarted");
    EXPECT_EQ(report["level"]["level"], 1);
    EXPECT_EQ(report["level"]["levelData"]["showRoadMap"], false);
    fs::remove_all(root);
}

// A level scene that cannot be read is no empty board to sit on: a headless run stops with status 2
// and the message names the file.
TEST(Startup, ABrokenLevelSceneStopsAHeadlessRunWithStatusTwo) {
    const fs::path root = fs::temp_directory_path() / ("screw_broken_scene_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(SCREW_SOURCE_DIR) / "content", root / "content", fs::copy_options::recursive);
    std::ofstream(root / "script.txt") << "60 button RoadMap/Continue\n";
    // Built from the same root that is passed as the content folder, because the path is later
    // looked for in the output letter for letter.
    const fs::path scene = root / "content/scenes/generated/level_001.json";
    // The first text is complete JSON with a number too large for a double; the second breaks off
    // inside the array.
    for (const char* broken : {R"({"objects": [{"name": 1e999}]})", R"({"objects": [)"}) {
        std::ofstream(scene) << broken;
        const std::string command = std::string(SCREWPUZZLE_BIN) +
                                    " --headless --frames 200 --content-dir '" + (root / "content").string() +
                                    "' --data-dir '" + (root / "data").string() + "' --script '" +
                                    (root / "script.txt").string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int raw = pclose(pipe);
        // A run that did not exit normally counts as -1 and so fails the check.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << output;
        EXPECT_NE(output.find("cannot go on: " + scene.string()), std::string::npos) << output;
    }
    fs::remove_all(root);
}
