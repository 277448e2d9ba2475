/*
 * Turns the command line into a HostOptions, or into an exit code when the run should not start.
 * Some options are bound straight to fields of the struct; others land in local variables first,
 * because they need further checks or depend on each other. After parsing, the checks run in turn,
 * and the first to fail prints a message to stderr and returns 2. The data folder is chosen last,
 * so a refused command line leaves no temporary folder behind.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/core/AppPaths.h"
#include "engine/platform/Host.h"

namespace engine {

int ParseHostCommandLine(int argc, char** argv, HostOptions& options, const std::string& appName,
                         const std::function<void(CLI::App&)>& extend) {
    CLI::App cli{appName};
    // Options copy these defaults when they are added, so this has to come before the first
    // add_option for --help to show the default values.
    cli.option_defaults()->always_capture_default();
    bool headless = false;
    // -1 stands for "not given"; the real default depends on --headless and is filled in after
    // parsing.
    int64_t frames = -1;
    float fixedDt = options.fixedDt;
    std::string dataDir;
    std::vector<std::string> shots;
    std::string window;
    cli.add_flag("--headless", headless, "Run without a window, with a fixed frame time and scripted input");
    auto* framesOption = cli.add_option(
        "--frames", frames, "Frames to run (headless default 600; windowed default: until closed)");
    cli.add_option("--fixed-dt", fixedDt, "Frame time of a headless run, in seconds")
        ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--data-dir", dataDir,
                   "Folder of the player's saved data (default: the user's data folder)");
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "JSON file of remote values (default: remote-config.json in the data folder)");
    cli.add_option("--script", options.scriptFile,
                   "Scripted input: FRAME tap X Y | key K | button PATH | pause | resume | clock +S, -S or a "
                   "local time")
        ->check(CLI::ExistingFile);
    // Repeated uses gather in one flat list: "--screenshot 10 a.png --screenshot 20 b.png" gives
    // {"10", "a.png", "20", "b.png"}, which is read in pairs further down.
    cli.add_option("--screenshot", shots, "FRAME PATH: write a PNG of that frame (repeatable)")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->type_name("FRAME PATH");
    cli.add_option("--report", options.reportFile, "Write a JSON summary to this file at exit");
    cli.add_option("--scene", options.scene, "Start scene, by name under content/scenes");
    cli.add_option("--window", window,
                   "Window size in pixels, WxH (default: the largest 9:16 size that fits the display)")
        ->type_name("WxH");
    cli.add_option("--record", options.recordFile,
                   "Write every input of the run (taps, keys, buttons, pauses, frame times, clock) to FILE")
        ->type_name("FILE");
    cli.add_option("--replay", options.replayFile,
                   "Play a recording back (headless with --headless, else in a window) to the same state")
        ->check(CLI::ExistingFile);
    cli.add_option("--content-dir", options.contentDir, "The content folder");
    // The game's options must be on the parser before parse() runs, or it would refuse them as
    // unknown.
    if (extend) extend(cli);
    cli.add_flag("--developer", options.developer,
                 "Developer aids in the game (buttons that win or lose a level)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // The help requests derive from ParseError, so they are caught ahead of it; otherwise
        // --help would end as an error with code 2.
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s\nRun with --help for the options.\n", appName.c_str(), e.what());
        return 2;
    }
    // The range check lets "nan" through (every comparison with it is false), and a frame time of
    // nan freezes the game.
    if (!std::isfinite(fixedDt) || fixedDt < 0.0001f || fixedDt > 1.0f) {
        std::fprintf(stderr, "%s: --fixed-dt: %g is not a frame time from 0.0001 to 1 seconds\n",
                     appName.c_str(), static_cast<double>(fixedDt));
        return 2;
    }
    // The count tells a typed "--frames -1" from the untouched default, which is also -1.
    if (framesOption->count() > 0 && frames < 0) {
        std::fprintf(stderr, "%s: --frames: %lld is not a frame count\n", appName.c_str(),
                     static_cast<long long>(frames));
        return 2;
    }
    if (shots.size() % 2 != 0) {
        std::fprintf(stderr, "%s: --screenshot needs FRAME PATH\n", appName.c_str());
        return 2;
    }
    for (size_t i = 0; i < shots.size(); i += 2) {
        int64_t f = -1;
        try {
            size_t used = 0;
            f = std::stoll(shots[i], &used);
            // stoll stops at the first character that is no digit: "12abc" gives 12 with 2 of 5
            // characters used, so it is refused.
            if (used != shots[i].size()) f = -1;
        } catch (const std::exception&) {
            f = -1;
        }
        if (f < 0) {
            std::fprintf(stderr, "%s: --screenshot: \"%s\" is not a frame number\n", appName.c_str(),
                         shots[i].c_str());
            return 2;
        }
        options.screenshots.emplace_back(f, shots[i + 1]);
    }
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The last %c catches trailing text: "540x960" fills three values, "540x960p" four and
        // "540x" two, and just three is accepted.
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') ||
            w < 64 || h < 64 || w > 16384 || h > 16384) {
            std::fprintf(stderr, "%s: --window: \"%s\" is not a size such as 540x960 (64 to 16384 a side)\n",
                         appName.c_str(), window.c_str());
            return 2;
        }
        options.windowWidth = w;
        options.windowHeight = h;
    }
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        std::fprintf(stderr, "%s: --record and --replay go one at a time\n", appName.c_str());
        return 2;
    }
    options.headless = headless;
    options.fixedDt = fixedDt;
    // Without --frames a headless run gets 600 frames and a windowed one 0, which means until
    // closed.
    options.frames = frames >= 0 ? frames : (headless ? 600 : 0);
    options.dataDir = dataDir.empty() ? AppPaths::DefaultDataDir(appName) : dataDir;
    if (!options.replayFile.empty()) {
        // A replay starts from the record it carries and writes as it plays: never over a player's files.
        if (dataDir.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / (appName + "-replay-XXXXXX")).string();
            // mkdtemp makes the folder and writes its real name over the X characters in place, so
            // pattern holds the path afterwards.
            if (!mkdtemp(pattern.data())) {
                std::fprintf(stderr, "%s: --replay: cannot make a data folder to play in\n", appName.c_str());
                return 2;
            }
            options.dataDir = pattern;
            options.temporaryDataDir = true;
        } else {
            std::error_code ec;
            // A folder that does not exist yet is accepted. If its contents cannot be read,
            // is_empty returns false and the folder is refused like a full one.
            if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_empty(dataDir, ec)) {
                std::fprintf(stderr,
                             "%s: --replay plays in an empty data folder, and %s holds files; leave out "
                             "--data-dir to play in a temporary one\n",
                             appName.c_str(), dataDir.c_str());
                return 2;
            }
        }
    }
    return -1;
}

}  // namespace engine
