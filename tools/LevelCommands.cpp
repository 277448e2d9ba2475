#include "tools/LevelCommands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/core/TextFile.h"
#include "tools/levels/BoardModel.h"
#include "tools/levels/Generator.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/SceneWriter.h"
#include "tools/levels/Solver.h"
#include "tools/sheet/ContactSheet.h"
#include "tools/validate/GoldItems.h"
#include "tools/validate/LayoutCheck.h"
#include "tools/validate/StageReplay.h"

namespace tools {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void WriteJson(const std::string& path, const engine::Json& json, int indent) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    out << json.dump(indent) << '\n';
}

std::string ScenePath(const CommonOptions& common, const std::string& sceneName) {
    return common.contentDir + "/scenes/" + sceneName + ".json";
}

std::string MoveList(const std::vector<levels::Move>& moves) {
    std::string out;
    for (const levels::Move& m : moves)
        out += (out.empty() ? "" : ", ") + std::to_string(m.from) + "->" + std::to_string(m.to);
    return out;
}

uint64_t NameSeed(const std::string& name, uint64_t seed) {
    uint64_t h = 1469598103934665603ull ^ seed;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// Every stick and hole moved by up to `reach` in x and y, sticks turned by up to a degree.
levels::LevelDescription Nudged(const levels::LevelDescription& level, uint64_t seed, float reach) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<float> offset(-reach, reach), turn(-1.0f, 1.0f);
    levels::LevelDescription out = level;
    for (auto& h : out.holes) h = h + engine::Vector2{offset(rng), offset(rng)};
    for (auto& s : out.sticks) {
        s.position = s.position + engine::Vector2{offset(rng), offset(rng)};
        s.rotation += turn(rng);
    }
    return out;
}

// Child processes, at most `jobs` at a time; each job returns its exit status to `done`.
class ProcessPool {
  public:
    explicit ProcessPool(int jobs)
        : _jobs(jobs > 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}
    void Run(std::vector<std::function<int()>> work, const std::function<void(size_t, int)>& done) {
        std::map<pid_t, size_t> running;
        size_t next = 0;
        while (next < work.size() || !running.empty()) {
            while (next < work.size() && static_cast<int>(running.size()) < _jobs) {
                std::fflush(nullptr);
                const pid_t pid = fork();
                if (pid == 0) {
                    int status = 1;
                    try {
                        status = work[next]();
                    } catch (const std::exception& e) {
                        std::fprintf(stderr, "%s\n", e.what());
                    }
                    std::fflush(nullptr);
                    _exit(status);
                }
                running[pid] = next++;
            }
            int status = 0;
            const pid_t pid = wait(&status);
            if (pid < 0) break;
            const auto it = running.find(pid);
            if (it == running.end()) continue;
            done(it->second, WIFEXITED(status) ? WEXITSTATUS(status) : 128);
            running.erase(it);
        }
    }

  private:
    int _jobs;
};

struct StageCheck {
    std::string stage;
    int moveCount = 0, optimum = -1;
    double solveSeconds = 0, replaySeconds = 0;
    replay::ReplayResult straight;
    int nudgedPassed = 0, nudgedRun = 0;
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Solves the stage and replays it straight and nudged; the scene must have been built.
StageCheck CheckStage(const CommonOptions& common, const std::string& stage,
                      const levels::LevelDescription& level, int seeds, int pace = 2,
                      const std::string& shot = {}) {
    StageCheck check;
    check.stage = stage;
    check.moveCount = level.moveCount;
    const auto solveStart = Clock::now();
    const levels::BoardModel model(level);
    const levels::Solution solution = levels::Solve(model);
    check.solveSeconds = Seconds(Clock::now() - solveStart);
    if (!solution.solved) {
        check.problem = solution.exhausted ? "the solver gave up" : "no solution";
        return check;
    }
    check.optimum = static_cast<int>(solution.moves.size());
    if (level.moveCount > 0 && check.optimum > level.moveCount) {
        check.problem = "optimum " + std::to_string(check.optimum) + " is over the limit";
        return check;
    }
    const auto replayStart = Clock::now();
    replay::ReplayRequest request;
    request.contentDir = common.contentDir;
    request.sceneName = levels::LevelSet::SceneName(stage);
    request.moveCount = level.moveCount;
    request.moves = solution.moves;
    request.paceFrames = pace;
    request.screenshotPath = shot;
    check.straight = replay::ReplayInChild(request);
    auto judge = [&](const replay::ReplayResult& r) -> std::string {
        if (!r.problem.empty()) return r.problem;  // a system error fails even a won replay
        if (!r.won) return "not won";
        if (level.moveCount > 0 && r.movesUsed > level.moveCount)
            return "used " + std::to_string(r.movesUsed) + " moves of " + std::to_string(level.moveCount);
        return {};
    };
    check.problem = judge(check.straight);
    for (int s = 1; s <= seeds && check.problem.empty(); ++s) {
        const std::string probe = "generated/_replay/" + stage + "_" + std::to_string(s);
        WriteJson(ScenePath(common, probe),
                  levels::BuildLevelScene(Nudged(level, NameSeed(stage, static_cast<uint64_t>(s)), 0.02f)),
                  -1);
        replay::ReplayRequest nudged = request;
        nudged.screenshotPath.clear();
        nudged.sceneName = probe;
        const replay::ReplayResult r = replay::ReplayInChild(nudged);
        std::filesystem::remove(ScenePath(common, probe));
        ++check.nudgedRun;
        const std::string why = judge(r);
        if (why.empty())
            ++check.nudgedPassed;
        else
            check.problem = "nudged " + std::to_string(s) + ": " + why;
    }
    check.replaySeconds = Seconds(Clock::now() - replayStart);
    return check;
}

std::string CheckLine(const StageCheck& c) {
    char line[512];
    std::snprintf(
        line, sizeof line,
        "%-16s %-4s moves %d / %d / optimum %d  frames %lld  nudged %d/%d  (solve %.3fs, replay %.2fs)%s%s",
        c.stage.c_str(), c.ok() ? "ok" : "FAIL", c.straight.movesUsed, c.moveCount, c.optimum,
        static_cast<long long>(c.straight.frames), c.nudgedPassed, c.nudgedRun, c.solveSeconds,
        c.replaySeconds, c.ok() ? "" : "  ", c.problem.c_str());
    return line;
}

}  // namespace

int BuildCommand(const CommonOptions& common, const std::string& catalogueName) {
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    std::map<std::string, int> limits;
    for (const std::string& stage : set.AllStages()) {
        const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
        const levels::BoardModel model(level);  // refuses screws under sticks and loose sticks
        WriteJson(ScenePath(common, levels::LevelSet::SceneName(stage)), levels::BuildLevelScene(level), -1);
        limits[stage] = level.moveCount;
    }
    WriteJson(common.contentDir + "/" + catalogueName + ".json",
              set.CatalogueJson([&](const std::string& stage) { return limits.at(stage); }), 1);
    std::printf("built %zu stages of %zu levels, %zu bosses and %zu challenges into %s.json\n", limits.size(),
                set.levels.size(), set.bosses.size(), set.challenges.size(), catalogueName.c_str());
    return 0;
}

int SolveCommand(const std::string& file) {
    const levels::LevelDescription level = levels::LoadLevelDescription(file);
    const levels::BoardModel model(level);
    const auto start = Clock::now();
    const levels::Solution solution = levels::Solve(model);
    const double seconds = Seconds(Clock::now() - start);
    if (solution.exhausted) {
        std::printf("%s: gave up after %zu states (%.3fs)\n", file.c_str(), solution.statesExplored, seconds);
        return 1;
    }
    if (!solution.solved) {
        std::printf("%s: no sequence of moves clears the board (%zu states, %.3fs)\n", file.c_str(),
                    solution.statesExplored, seconds);
        return 0;
    }
    std::printf("%s: %zu moves (limit %d): %s  (%zu states, %.3fs)\n", file.c_str(), solution.moves.size(),
                level.moveCount, MoveList(solution.moves).c_str(), solution.statesExplored, seconds);
    return 0;
}

int GenerateCommand(const CommonOptions& common, const GenerateOptions& options) {
    levels::LevelSet set;
    set.folder = common.levelsDir();
    struct Plan {
        std::string stage;
        levels::StageTarget target;
        bool goldItem = false;  // the stage's last stick is the level's gold item
    };
    std::vector<Plan> plans;
    auto name = [](const char* prefix, int n, int stage, int stages) {
        char buffer[64];
        if (stages > 1)
            std::snprintf(buffer, sizeof buffer, "%s_%03d_%d", prefix, n, stage);
        else
            std::snprintf(buffer, sizeof buffer, "%s_%03d", prefix, n);
        return std::string(buffer);
    };
    for (int n = 1; n <= options.levels; ++n) {
        levels::NormalEntry entry;
        entry.hard = n >= 19 && n % 10 == 9;
        const int stages = n >= 8 && (n - 8) % 6 == 0 ? ((n / 6) % 2 == 0 ? 3 : 2) : 1;
        for (int s = 1; s <= stages; ++s) {
            entry.stages.push_back(name("level", n, s, stages));
            plans.push_back({entry.stages.back(), levels::CurveTarget(n, entry.hard && s == stages),
                             levels::StageCarriesGoldItem(n, s, stages)});
        }
        set.levels.push_back(entry);
    }
    set.loopStartIndex = options.levels / 2;
    const int bossAt[] = {10, 25, 40, 60, 80};
    for (int b = 0; b < 5; ++b) {
        levels::BossEntry boss{name("boss", b + 1, 1, 1), bossAt[b], 120.0f, 300 + 100 * b, 20, 5};
        set.bosses.push_back(boss);
        plans.push_back({boss.stage, levels::CurveTarget(bossAt[b] + 5, true)});
    }
    const int challengeAt[] = {5, 10, 15, 20, 30, 40, 50, 65, 80};
    for (int c = 0; c < 9; ++c) {
        levels::ChallengeEntry challenge{
            name("challenge", c + 1, 1, 1), challengeAt[c], 100 + 50 * c, 1, 200 + 75 * c, 90, 20, 5};
        set.challenges.push_back(challenge);
        plans.push_back({challenge.stage, levels::CurveTarget(challengeAt[c] + 10, c % 3 == 2)});
    }
    std::vector<std::function<int()>> work;
    std::vector<std::string> stages;
    for (const Plan& plan : plans) {
        if (!options.only.empty() &&
            std::find(options.only.begin(), options.only.end(), plan.stage) == options.only.end())
            continue;
        if (options.keep && std::filesystem::exists(set.DescriptionPath(plan.stage))) continue;
        stages.push_back(plan.stage);
        work.push_back([&common, &options, &set, plan]() {
            levels::GeneratorOptions gen;
            gen.seed = NameSeed(plan.stage, options.seed);
            if (options.physics)
                gen.accept = [&](const levels::LevelDescription& level, const levels::Solution&) {
                    WriteJson(ScenePath(common, levels::LevelSet::SceneName(plan.stage)),
                              levels::BuildLevelScene(level), -1);
                    return CheckStage(common, plan.stage, level, 3).ok();
                };
            levels::GeneratedStage out =
                levels::GenerateStage(plan.target, set.DescriptionPath(plan.stage), gen);
            if (plan.goldItem) levels::MarkGoldItem(out.level);
            WriteJson(set.DescriptionPath(plan.stage), out.level.ToJson(), 1);
            std::printf("%-16s %d sticks, optimum %zu, limit %d (%d boards tried)\n", plan.stage.c_str(),
                        static_cast<int>(out.level.sticks.size()), out.solution.moves.size(),
                        out.level.moveCount, out.attempts);
            return 0;
        });
    }
    int failures = 0;
    ProcessPool(options.jobs).Run(std::move(work), [&](size_t i, int status) {
        if (status != 0) {
            ++failures;
            std::printf("%s: not generated\n", stages[i].c_str());
        }
    });
    if (options.only.empty()) levels::SaveLevelSet(set);
    std::printf("generated %zu stages, %d failed\n", stages.size(), failures);
    return failures == 0 ? 0 : 1;
}

namespace {

engine::Json ReadJson(const std::string& path) {
    try {
        return engine::Json::parse(engine::ReadTextFile(path, engine::kContentFileLimit));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// What ships must be what the descriptions say: the scenes and the catalogue are rebuilt in memory
// and compared with the files.
int CheckBuilt(const CommonOptions& common, const levels::LevelSet& set, const std::string& catalogueName) {
    int stale = 0;
    std::map<std::string, int> limits;
    for (const std::string& stage : set.AllStages()) {
        const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
        limits[stage] = level.moveCount;
        const std::string scene = ScenePath(common, levels::LevelSet::SceneName(stage));
        if (ReadJson(scene) != levels::BuildLevelScene(level)) {
            std::printf("%-16s FAIL %s is not built from %s: run screwpuzzle-levels build\n", stage.c_str(),
                        scene.c_str(), set.DescriptionPath(stage).c_str());
            ++stale;
        }
    }
    const std::string catalogue = common.contentDir + "/" + catalogueName + ".json";
    if (ReadJson(catalogue) !=
        set.CatalogueJson([&](const std::string& stage) { return limits.at(stage); })) {
        std::printf("%s is not built from %s/levels.json: run screwpuzzle-levels build\n", catalogue.c_str(),
                    set.folder.c_str());
        ++stale;
    }
    return stale;
}

// The difficulty curve: generous slack early, tight from level 51, and from level 6 on a greedy
// player runs out of moves.
int CheckCurve(const levels::LevelSet& set) {
    int off = 0;
    for (size_t n = 1; n <= set.levels.size(); ++n)
        for (const std::string& stage : set.levels[n - 1].stages) {
            const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
            const levels::BoardModel model(level);
            const levels::Solution best = levels::Solve(model);
            if (!best.solved) continue;  // reported with the stage
            const int slack = level.moveCount - static_cast<int>(best.moves.size());
            std::string why;
            if (n <= 10 && slack < 5) why = "slack " + std::to_string(slack) + " under 5";
            if (n >= 51 && (slack < 1 || slack > 3))
                why = "slack " + std::to_string(slack) + " outside 1 to 3";
            if (n >= 6 && levels::PlayGreedy(model, level.moveCount).solved) why = "a greedy player wins it";
            if (why.empty()) continue;
            std::printf("%-16s FAIL off the difficulty curve: %s\n", stage.c_str(), why.c_str());
            ++off;
        }
    return off;
}

}  // namespace

// Every stage on every phone shape: the board's pieces on the screen and clear of the level's
// display. Returns the number of stages with a piece that is not.
int CheckLayout(const CommonOptions& common, const levels::LevelSet& set,
                const std::vector<std::string>& stages) {
    if (stages.empty()) return 0;
    std::vector<layout::HudLayout> screens;
    try {
        for (const layout::ScreenShape& shape : layout::kScreenShapes)
            screens.push_back(
                layout::MeasureHud(common.contentDir, levels::LevelSet::SceneName(stages.front()), shape));
    } catch (const std::exception& e) {
        std::printf("layout: the display could not be measured: %s\n", e.what());
        return 1;
    }
    int misplaced = 0;
    for (const std::string& stage : stages) {
        const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
        std::vector<std::string> problems;
        for (const layout::HudLayout& screen : screens)
            for (std::string& p : layout::CheckStageLayout(level, screen)) problems.push_back(std::move(p));
        if (problems.empty()) continue;
        ++misplaced;
        for (const std::string& p : problems)
            std::printf("%-16s FAIL  layout %s\n", stage.c_str(), p.c_str());
    }
    std::string shapes;
    for (const layout::HudLayout& screen : screens)
        shapes += std::string(shapes.empty() ? "" : ", ") + screen.shape.name;
    std::printf("layout: %zu stages on %s: %zu clear, %d with pieces off the board or under the display\n",
                stages.size(), shapes.c_str(), stages.size() - static_cast<size_t>(misplaced), misplaced);
    return misplaced;
}

int ValidateCommand(const CommonOptions& common, const ValidateOptions& options) {
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    const int stale =
        CheckBuilt(common, set, "level_database") + (options.only.empty() ? CheckCurve(set) : 0);
    std::vector<std::string> stages;
    for (const std::string& stage : set.AllStages())
        if (options.only.empty() ||
            std::find(options.only.begin(), options.only.end(), stage) != options.only.end())
            stages.push_back(stage);
    std::filesystem::create_directories(common.contentDir + "/scenes/generated/_replay");
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    // Each child writes its result line to a file of its own; the parent prints them in order.
    // A fresh folder only this process can write to: a guessed name could be someone else's link.
    std::string pattern = (std::filesystem::temp_directory_path() / "screwpuzzle-validate-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(pattern + ": cannot create a temporary folder: " + std::strerror(errno));
    const std::string results = pattern;
    std::vector<std::function<int()>> work;
    for (size_t i = 0; i < stages.size(); ++i)
        work.push_back([&, i]() {
            const levels::LevelDescription level =
                levels::LoadLevelDescription(set.DescriptionPath(stages[i]));
            const std::string shot =
                options.shots.empty() ? std::string() : options.shots + "/" + stages[i] + ".png";
            const StageCheck c = CheckStage(common, stages[i], level, options.seeds, 2, shot);
            std::ofstream out(results + "/" + std::to_string(i));
            out << (c.ok() ? 1 : 0) << ' ' << c.solveSeconds << ' ' << c.replaySeconds << ' ' << CheckLine(c)
                << '\n';
            return 0;
        });
    const auto start = Clock::now();
    int crashed = 0;
    ProcessPool(options.jobs).Run(std::move(work), [&](size_t, int status) { crashed += status != 0; });
    int passed = 0, failed = 0;
    double solveTotal = 0, replayTotal = 0, slowest = -1;
    std::string slowestStage;
    for (size_t i = 0; i < stages.size(); ++i) {
        std::ifstream in(results + "/" + std::to_string(i));
        int ok = 0;
        double solve = 0, replaySeconds = 0;
        std::string line;
        if (!(in >> ok >> solve >> replaySeconds) || !std::getline(in, line)) {
            std::printf("%-16s FAIL  the check stopped\n", stages[i].c_str());
            ++failed;
            continue;
        }
        std::printf("%s\n", line.substr(1).c_str());
        (ok ? passed : failed)++;
        solveTotal += solve;
        replayTotal += replaySeconds;
        if (solve + replaySeconds > slowest) {
            slowest = solve + replaySeconds;
            slowestStage = stages[i];
        }
    }
    std::filesystem::remove_all(results);
    std::printf(
        "validated %zu stages: %d passed, %d failed; solver %.2fs, replays %.1fs in all (%.1fs wall); "
        "slowest %s (%.2fs)\n",
        stages.size(), passed, failed, solveTotal, replayTotal, Seconds(Clock::now() - start),
        slowestStage.c_str(), slowest);
    const int misplaced = CheckLayout(common, set, stages);
    return failed == 0 && crashed == 0 && stale == 0 && misplaced == 0 ? 0 : 1;
}

int SheetCommand(const CommonOptions& common, const std::string& outDir) {
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    const std::vector<std::string> stages = set.AllStages();
    std::filesystem::create_directories(outDir + "/stages");
    // Each stage as it stands once the board has settled, no move made.
    std::vector<std::function<int()>> work;
    for (const std::string& stage : stages)
        work.push_back([&common, &outDir, stage]() {
            replay::ReplayRequest request;
            request.contentDir = common.contentDir;
            request.sceneName = levels::LevelSet::SceneName(stage);
            request.maxFrames = 45;
            request.screenshotPath = outDir + "/stages/" + stage + ".png";
            replay::ReplayHere(request);
            return std::filesystem::exists(request.screenshotPath) ? 0 : 1;
        });
    int missing = 0;
    ProcessPool(0).Run(std::move(work), [&](size_t i, int status) {
        if (status != 0) {
            ++missing;
            std::printf("%s: no picture\n", stages[i].c_str());
        }
    });
    std::vector<sheet::Tile> tiles;
    for (const std::string& stage : stages) {
        const std::string png = outDir + "/stages/" + stage + ".png";
        if (std::filesystem::exists(png)) tiles.push_back({png, stage});
    }
    for (const std::string& page : sheet::WriteContactSheets(tiles, outDir + "/sheet-", 8, 32, 0.2f))
        std::printf("%s\n", page.c_str());
    return missing == 0 ? 0 : 1;
}

}  // namespace tools
