// The game binary refuses a catalogue it cannot play before its first frame.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
struct GameRun {
    int status;
    std::string output;
};

GameRun RunGame(const fs::path& content, const fs::path& data) {
    const std::string command = std::string(SCREWPUZZLE_BIN) + " --headless --frames 3 --content-dir '" +
                                content.string() + "' --data-dir '" + data.string() + "' 2>&1";
    GameRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
}  // namespace

TEST(Startup, ABrokenCatalogueStopsTheGameWithStatusTwoNamingTheEntry) {
    const fs::path root = fs::temp_directory_path() / ("screw_startup_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(SCREW_SOURCE_DIR) / "content", root / "content", fs::copy_options::recursive);
    struct Case {
        const char* catalogue;
        const char* named;
    };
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
    };
    for (const Case& c : cases) {
        std::ofstream(root / "content" / "level_database.json") << c.catalogue;
        const GameRun run = RunGame(root / "content", root / "data");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
    fs::remove_all(root);
}
