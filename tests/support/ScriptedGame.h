#pragma once
// One run of the game binary's entry point in-process, headless, over the hand-made catalogue; its
// game session starts as a fresh process would. Returns its report.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "game/app/GameApp.h"
#include "tests/support/HandmadeContent.h"

namespace test_support {

// `out` holds the data folder, the report and the screenshots (frame, file name); returns the
// game's exit status through `status`.
inline engine::Json RunScriptedGame(const std::filesystem::path& out, const std::string& scriptFile,
                                    int frames, const std::vector<std::pair<int, std::string>>& shots,
                                    int& status) {
    std::vector<std::string> args = {
        "screwpuzzle",   "--headless",      "--frames",   std::to_string(frames),
        "--content-dir", HandmadeContent(), "--data-dir", (out / "data").string(),
        "--script",      scriptFile,        "--report",   (out / "report.json").string()};
    for (const auto& [frame, name] : shots) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame));
        args.push_back((out / name).string());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    status = RunGame(static_cast<int>(argv.size()), argv.data());
    std::ifstream in(out / "report.json");
    return in ? engine::Json::parse(in) : engine::Json::object();
}

}  // namespace test_support
