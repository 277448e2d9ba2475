/*
 * Checks a recording by replaying it in a headless child process, then copies it into the tests
 * directory under the given name. The name and the recording are checked before any process
 * starts, and a bad one returns 2; a failed replay or copy returns 1. The directory is touched
 * only after the replay exits with 0, so a rejected recording leaves it unchanged.
 */
#include "tools/RecordingTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AppPaths.h"

namespace tools {

namespace {

bool IsTestName(const std::string& name) {
    // The name becomes a file name, so "a/b" or "a.b" is refused. The unsigned char matters
    // because isalnum is undefined for negative values.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Runs the game with these arguments, without a shell; its exit status, or -1.
int RunGame(const std::string& game, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> all = {game};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer into the strings of all, which must not grow after this.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Puts buffered messages ahead of the game's own output.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(game.c_str(), argv.data());
        // Reached only when execv fails; the caller then sees exit 127, a failed replay.
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A game killed by a signal gives -1, which also counts as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RecordingTestCommand(const std::string& contentDir, const RecordingTestOptions& options) {
    namespace fs = std::filesystem;
    if (!IsTestName(options.name)) {
        std::fprintf(stderr, "recording-test: --name \"%s\": use letters, digits, '_' and '-' (at most 64)\n",
                     options.name.c_str());
        return 2;
    }
    std::error_code ec;
    if (!fs::is_regular_file(options.recording, ec)) {
        std::fprintf(stderr, "recording-test: %s: no such recording\n", options.recording.c_str());
        return 2;
    }
    const std::string game = options.game.empty()
                                 ? (fs::path(engine::AppPaths::ExecutableDir()) / "screwpuzzle").string()
                                 : options.game;
    std::printf("recording-test: replaying %s against %s\n", options.recording.c_str(), contentDir.c_str());
    const int status =
        RunGame(game, {"--headless", "--replay", options.recording, "--content-dir", contentDir});
    if (status != 0) {
        std::fprintf(
            stderr,
            "recording-test: the replay did not reach the recorded state (exit %d): nothing was added. "
            "Record it again against this content and this version of the game.\n",
            status);
        return 1;
    }
    // An error here is not reported on its own; without the directory the copy below fails.
    fs::create_directories(options.testsDir, ec);
    const fs::path target = fs::path(options.testsDir) / (options.name + ".jsonl");
    if (!fs::copy_file(options.recording, target, fs::copy_options::overwrite_existing, ec)) {
        std::fprintf(stderr, "recording-test: cannot write %s: %s\n", target.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf(
        "recording-test: %s replays to its recorded state; the test recording.%s replays it in make test\n",
        target.string().c_str(), options.name.c_str());
    return 0;
}

}  // namespace tools
