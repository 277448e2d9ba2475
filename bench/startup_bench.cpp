// Start-up and the validator's replay, as a player and the level tools meet them:
//
//   BM_HeadlessStart            the game binary run headless for one frame, from exec to exit
//   BM_HeadlessStartWithShot    the same with a picture of that frame (every sprite it shows drawn)
//   BM_WindowStart              one frame in a window (needs a display, e.g. under Xvfb)
//   BM_ValidatorReplay          one replay of the heaviest shipped stage in a forked child, as the
//                               validator runs each of its replays
//   BM_AutoplayPeakMemory/N     the game headless playing itself through N levels: its peak
//                               resident memory (peak_rss_MB), to compare 20 levels with 200
//
// Each row reports the median and the slowest of its runs in milliseconds.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tools/levels/BoardModel.h"
#include "tools/levels/LevelDescription.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/Solver.h"
#include "tools/validate/StageReplay.h"

namespace fs = std::filesystem;

namespace {

const std::string& SourceDir() {
    static const std::string dir = SCREW_SOURCE_DIR;
    return dir;
}

// The game binary beside this one.
std::string GameBinary() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "screwpuzzle").string();
}

// Runs the command to its end; its time in milliseconds, or a negative number when it failed. The
// child's peak resident memory in KiB goes to `peakKiB` when given.
double RunMs(std::vector<std::string> args, long* peakKiB = nullptr) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (peakKiB) *peakKiB = usage.ru_maxrss;
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void Report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

void RunGame(benchmark::State& state, std::vector<std::string> extra) {
    const fs::path data = fs::temp_directory_path() / ("screw_startup_bench_" + std::to_string(::getpid()));
    std::vector<double> times;
    for (auto _ : state) {
        fs::remove_all(data);
        std::vector<std::string> args = {GameBinary(),
                                         "--frames",
                                         "1",
                                         "--data-dir",
                                         data.string(),
                                         "--content-dir",
                                         SourceDir() + "/content"};
        args.insert(args.end(), extra.begin(), extra.end());
        const double ms = RunMs(args);
        if (ms < 0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    fs::remove_all(data);
    Report(state, times);
}

void BM_HeadlessStart(benchmark::State& state) {
    RunGame(state, {"--headless"});
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartWithShot(benchmark::State& state) {
    const std::string shot = (fs::temp_directory_path() / "screw_startup_bench.png").string();
    RunGame(state, {"--headless", "--screenshot", "0", shot});
    fs::remove(shot);
}
BENCHMARK(BM_HeadlessStartWithShot)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_WindowStart(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    RunGame(state, {"--window", "540x960"});
}
BENCHMARK(BM_WindowStart)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_ValidatorReplay(benchmark::State& state) {
    const std::string content = SourceDir() + "/content";
    const levels::LevelSet set = levels::LoadLevelSet(content + "/levels");
    std::string heaviest;
    levels::LevelDescription heavy;
    auto weight = [](const levels::LevelDescription& d) {
        return std::tuple(d.sticks.size(), d.screws.size(), d.holes.size());
    };
    for (const std::string& name : set.AllStages()) {
        levels::LevelDescription d = levels::LoadLevelDescription(set.DescriptionPath(name));
        if (heaviest.empty() || weight(d) > weight(heavy)) heaviest = name, heavy = d;
    }
    replay::ReplayRequest request;
    request.contentDir = content;
    request.sceneName = levels::LevelSet::SceneName(heaviest);
    request.moveCount = heavy.moveCount;
    request.moves = levels::Solve(levels::BoardModel(heavy)).moves;
    state.SetLabel(heaviest);
    std::vector<double> times;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const replay::ReplayResult r = replay::ReplayInChild(request);
        frames = r.frames;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!r.won) {
            state.SkipWithError(("not won: " + r.problem).c_str());
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    Report(state, times);
    // Stages differ in length: the time per replayed frame compares replays of different stages.
    if (frames > 0 && !times.empty()) {
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["us_per_frame"] = state.counters["median_ms"] * 1000 / static_cast<double>(frames);
    }
}
BENCHMARK(BM_ValidatorReplay)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AutoplayPeakMemory(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("screw_autoplay_bench_" + std::to_string(::getpid()));
    const std::string levels = std::to_string(state.range(0));
    std::vector<double> times;
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        long kib = 0;
        const double ms =
            RunMs({GameBinary(), "--headless", "--autoplay", "--autoplay-levels", levels, "--frames",
                   "50000000", "--data-dir", data.string(), "--content-dir", SourceDir() + "/content"},
                  &kib);
        if (ms < 0) {
            state.SkipWithError("the game did not play to its end");
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        peak = std::max(peak, kib);
    }
    fs::remove_all(data);
    Report(state, times);
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_AutoplayPeakMemory)
    ->Arg(20)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
