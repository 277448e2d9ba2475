/*
 * Carries out the level tool's commands: generating stage descriptions, building scenes and the
 * catalogue from them, solving one board, validating the set, drawing contact sheets and reporting
 * the difficulty curve. The descriptions are the source; scenes and catalogue are derived from
 * them, so a changed description needs a build before validation accepts it. CheckStage is the
 * shared test of a board, used by the generator to accept candidates and by the validator to judge
 * the result. Long work runs in forked children through ProcessPool, which report by exit status,
 * printed lines or files because their memory is not shared with the parent.
 */
#include "tools/LevelCommands.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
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
#include "engine/render/Image.h"
#include "tools/levels/BoardModel.h"
#include "tools/levels/Curve.h"
#include "tools/levels/Generator.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/Readability.h"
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

// Creates the folders on the way and replaces an existing file. A file that cannot be opened
// throws, which inside a pool job becomes a failed exit status.
void WriteJson(const std::string& path, const engine::Json& json, int indent) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    out << json.dump(indent) << '\n';
}

// sceneName may contain folders: "generated/_replay/level_007_3" gives a file below
// scenes/generated/_replay, which WriteJson creates when needed.
std::string ScenePath(const CommonOptions& common, const std::string& sceneName) {
    return common.contentDir + "/scenes/" + sceneName + ".json";
}

// Two moves come out as "0->2, 1->3", by plate hole numbers; an empty list gives an empty string.
std::string MoveList(const std::vector<levels::Move>& moves) {
    std::string out;
    for (const levels::Move& m : moves)
        out += (out.empty() ? "" : ", ") + std::to_string(m.from) + "->" + std::to_string(m.to);
    return out;
}

// Mixes the name byte by byte into the seed, so a stage gets the same number in every run and in
// whichever process handles it. Changing this function changes the generated boards and the
// validator's nudges alike. The product wraps around at 64 bits, which is defined for unsigned
// numbers.
uint64_t NameSeed(const std::string& name, uint64_t seed) {
    uint64_t h = 1469598103934665603ull ^ seed;
    // Without the cast a byte above 127 could be negative where char is signed, and the xor would
    // then also flip the upper bits.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The validator's own seed streams, never used by the generator (whose stream is the set's seed
// mixed with the stage name): the nudges and the jittered pace are boards no generated level was
// chosen on.
constexpr uint64_t kNudgeStream = 0x6E756467655F7631ull;
// CheckStage uses this instead of kNudgeStream when it draws the validator's paces, so a plan's
// pace does not come from the seed that moved its sticks.
constexpr uint64_t kJitterStream = 0x6A69747465725F31ull;
// The generator proves its boards on nudges and jitters of its own.
constexpr uint64_t kGeneratorStream = 0x67656E5F70726F76ull;

// Every stick moved rigidly with its holes: 0.05 units in a random direction and turned by 3 degrees
// one way or the other. The plate holes and the screws stay where they are.
levels::LevelDescription Nudged(const levels::LevelDescription& level, uint64_t seed) {
    // (the seed comes from NameSeed(stage, stream + n): the validator's stream or the generator's)
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<float> direction(0.0f, 6.2831853f);
    levels::LevelDescription out = level;
    for (auto& s : out.sticks) {
        // An angle within a full turn, used for an offset of fixed length: 0 moves the stick by
        // (0.05, 0). The angle and the turn come from the same generator in stick order, so
        // changing the order of the draws changes the nudged boards.
        const float a = direction(rng);
        s.position = s.position + engine::Vector2{0.05f * std::cos(a), 0.05f * std::sin(a)};
        s.rotation += (rng() & 1) ? 3.0f : -3.0f;
    }
    return out;
}

// A player's pace: anything from 2 to 60 frames between one move and the next.
std::vector<int> JitteredPaces(uint64_t seed, size_t moves) {
    std::mt19937_64 rng(seed);
    std::vector<int> paces;
    // An empty move list still gets one pace, so the result is never empty.
    for (size_t i = 0; i < std::max<size_t>(moves, 1); ++i)
        paces.push_back(std::uniform_int_distribution<int>(2, 60)(rng));
    return paces;
}

// The cores this process may run on (taskset, cgroups), not the machine's.
int AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The call can fail, for instance when the machine has more processors than the set can hold.
    // The fallback below may report 0 for unknown, hence the lower bound of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Child processes, at most `jobs` at a time; each job returns its exit status to `done`.
class ProcessPool {
  public:
    // A count of 0 or less asks for one child per available core.
    explicit ProcessPool(int jobs) : _jobs(jobs > 0 ? jobs : AvailableCores()) {}
    // Keeps the pool filled, then waits for any child to end and starts the next job in its place.
    // done runs in the parent, in the order the children finish, with the job's index in work.
    // What a job changes in memory stays in its child, so results have to leave it through a file,
    // the output or the exit status.
    void Run(std::vector<std::function<int()>> work, const std::function<void(size_t, int)>& done) {
        std::map<pid_t, size_t> running;
        size_t next = 0;
        while (next < work.size() || !running.empty()) {
            while (next < work.size() && static_cast<int>(running.size()) < _jobs) {
                // Text still in the buffers would be copied into the child by fork and printed a
                // second time when the child flushes.
                std::fflush(nullptr);
                const pid_t pid = fork();
                if (pid == 0) {
                    // A job that ends with an exception keeps this status and counts as failed.
                    int status = 1;
                    try {
                        status = work[next]();
                    } catch (const std::exception& e) {
                        std::fprintf(stderr, "%s\n", e.what());
                    }
                    // _exit does not flush the streams, so it is done here. Leaving through _exit
                    // also keeps the child out of the parent's loop and from running the parent's
                    // exit handlers.
                    std::fflush(nullptr);
                    _exit(status);
                }
                running[pid] = next++;
            }
            int status = 0;
            const pid_t pid = wait(&status);
            if (pid < 0) break;
            const auto it = running.find(pid);
            // wait also returns children that the pool did not start; they are passed over.
            if (it == running.end()) continue;
            // A child ended by a signal has no exit status and is reported as 128, which callers
            // treat like any other failure.
            done(it->second, WIFEXITED(status) ? WEXITSTATUS(status) : 128);
            running.erase(it);
        }
    }

  private:
    int _jobs;
};

// What CheckStage learned about a stage. An empty problem is the sign of success, so the fields
// after the point of failure keep their defaults: an optimum of -1 means that no solution was
// found, and replaysRun 0 that the game was never started.
struct StageCheck {
    std::string stage;
    int moveCount = 0, optimum = -1;
    double solveSeconds = 0, replaySeconds = 0;
    int replaysPassed = 0, replaysRun = 0;
    int64_t frames = 0;
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// One replay of a stage: a pace (frames between moves; 0 for the jittered pace) and a nudge seed
// (0 for the board as built).
struct ReplayPlan {
    int pace = 2;
    int nudge = 0;
    // Picks whose boards the nudges are: the validator's by default, while the generator passes
    // its own stream.
    uint64_t stream = kNudgeStream;
    std::string Name() const {
        // Pace 60 without a nudge reads "pace 60"; pace 0 with nudge 1 reads "nudge 1 at jittered
        // pace".
        const std::string at = pace > 0 ? "pace " + std::to_string(pace) : std::string("jittered pace");
        return nudge > 0 ? "nudge " + std::to_string(nudge) + " at " + at : at;
    }
};

// The names follow the order of the sticks, so a stick's index in the model finds its name, such
// as "Red NormalRectangle".
std::vector<std::string> StickNames(const levels::LevelDescription& level) {
    std::vector<std::string> names;
    for (const auto& s : level.sticks) names.push_back(s.colour + " " + s.shape);
    return names;
}

// Reads the board, solves it and plays the solver's line in the real game once per plan; the
// scene must have been built. Stops at the first problem.
StageCheck CheckStage(const CommonOptions& common, const std::string& stage,
                      const levels::LevelDescription& level, const std::vector<ReplayPlan>& plans,
                      const std::string& shot = {}) {
    StageCheck check;
    check.stage = stage;
    check.moveCount = level.moveCount;
    // The cheap tests come first: readability, then the solver, then the move limit. The game is
    // started only for a board that has passed all three.
    if (const auto unreadable = levels::ReadabilityProblems(level); !unreadable.empty()) {
        check.problem =
            "unreadable: " + unreadable.front() +
            (unreadable.size() > 1 ? " (and " + std::to_string(unreadable.size() - 1) + " more)" : "");
        return check;
    }
    const auto solveStart = Clock::now();
    const levels::BoardModel model(level);
    const levels::Solution solution = levels::Solve(model);
    check.solveSeconds = Seconds(Clock::now() - solveStart);
    if (!solution.solved) {
        // Giving up at the search limit proves nothing about the board, so it is kept apart from a
        // search that ended without a solution, which can be explained.
        check.problem = solution.exhausted
                            ? "the solver gave up"
                            : "no solution: " + levels::ExplainNoSolution(model, StickNames(level));
        return check;
    }
    check.optimum = static_cast<int>(solution.moves.size());
    // A moveCount of 0 means no limit, here and in the check after the replay.
    if (level.moveCount > 0 && check.optimum > level.moveCount) {
        check.problem = "the move limit " + std::to_string(level.moveCount) + " is below the optimum " +
                        std::to_string(check.optimum);
        return check;
    }
    const auto replayStart = Clock::now();
    for (const ReplayPlan& plan : plans) {
        replay::ReplayRequest request;
        request.contentDir = common.contentDir;
        request.sceneName = levels::LevelSet::SceneName(stage);
        request.moveCount = level.moveCount;
        request.moves = solution.moves;
        // The frame budget grows with the line: 10 moves get 2800 frames. The slowest pace is 60
        // frames a move, so 80 leaves room beyond the waiting itself.
        request.maxFrames = 2000 + 80 * static_cast<int64_t>(solution.moves.size());
        // A fixed pace is a single number; a jittered one is a list drawn from the stage name, the
        // stream and the nudge number, so the same plan gives the same pauses again.
        if (plan.pace > 0)
            request.paceFrames = plan.pace;
        else
            request.paces =
                JitteredPaces(NameSeed(stage, (plan.stream == kNudgeStream ? kJitterStream : plan.stream) +
                                                  static_cast<uint64_t>(plan.nudge) * 7919),
                              solution.moves.size());
        // The picture shows the board as built, so it is taken only if the first plan has no
        // nudge.
        if (plan.nudge == 0 && check.replaysRun == 0) request.screenshotPath = shot;
        std::string probe;
        if (plan.nudge > 0) {
            // A nudged board needs a scene file of its own, since the game loads scenes by name.
            // Stage and nudge number in the name keep children that check different stages from
            // overwriting each other's files.
            probe = "generated/_replay/" + stage + "_" + std::to_string(plan.nudge);
            // Only the scene is nudged. The moves are still those found for the board as
            // described, so the replay tests whether that solution survives small shifts.
            WriteJson(
                ScenePath(common, probe),
                levels::BuildLevelScene(
                    Nudged(level, NameSeed(stage, plan.stream + static_cast<uint64_t>(plan.nudge))), false),
                -1);
            request.sceneName = probe;
        }
        const replay::ReplayResult r = replay::ReplayInChild(request);
        // Removed before the result is looked at, so a failed replay leaves no probe scene behind
        // either.
        if (!probe.empty()) std::filesystem::remove(ScenePath(common, probe));
        ++check.replaysRun;
        std::string why;
        if (!r.problem.empty())
            why = r.problem;  // a system error fails even a won replay
        else if (!r.won)
            why = "not won";
        else if (level.moveCount > 0 && r.movesUsed > level.moveCount)
            why = "used " + std::to_string(r.movesUsed) + " moves of " + std::to_string(level.moveCount);
        if (!why.empty()) {
            check.problem = plan.Name() + ": " + why;
            break;
        }
        ++check.replaysPassed;
        // The longest of the replays that passed, not their sum.
        check.frames = std::max(check.frames, r.frames);
    }
    check.replaySeconds = Seconds(Clock::now() - replayStart);
    return check;
}

// The report line for one stage. Its frame count is that of the longest passed replay, and a long
// problem text is cut at the size of the buffer.
std::string CheckLine(const StageCheck& c) {
    // A stage that could not be read or solved has no optimum to show.
    char optimum[16] = "-";
    if (c.optimum >= 0) std::snprintf(optimum, sizeof optimum, "%d", c.optimum);
    char line[768];
    std::snprintf(
        line, sizeof line,
        "%-16s %-4s limit %d / optimum %s  frames %lld  replays %d/%d  (solve %.3fs, replay %.2fs)%s%s",
        c.stage.c_str(), c.ok() ? "ok" : "FAIL", c.moveCount, optimum, static_cast<long long>(c.frames),
        c.replaysPassed, c.replaysRun, c.solveSeconds, c.replaySeconds, c.ok() ? "" : "  ",
        c.problem.c_str());
    return line;
}

// The replays of each set. ci (inside make test): the solver's line at 2 and 60 frames between
// moves and one held-out nudge at a jittered pace. full: 2, 24, 60 and jittered, then eight
// held-out nudges at those four paces in turn.
std::vector<ReplayPlan> ReplayPlans(const std::string& set) {
    if (set == "ci") return {{2, 0}, {60, 0}, {0, 1}};
    std::vector<ReplayPlan> plans{{2, 0}, {24, 0}, {60, 0}, {0, 0}};
    const int paces[] = {2, 24, 60, 0};
    // The paces go round twice: nudges 1 and 5 run at 2 frames, 2 and 6 at 24, 3 and 7 at 60, 4
    // and 8 jittered. With the four plans above this makes 12 replays.
    for (int n = 1; n <= 8; ++n) plans.push_back({paces[(n - 1) % 4], n});
    return plans;
}

}  // namespace

// Writes a scene for each stage and then the catalogue. A description that is refused throws and
// ends the build before the catalogue is written, so scenes written up to then are new while the
// catalogue is still the old one.
int BuildCommand(const CommonOptions& common, const std::string& catalogueName) {
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    std::map<std::string, int> limits;
    for (const std::string& stage : set.AllStages()) {
        const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
        const levels::BoardModel model(level);  // refuses screws under sticks and loose sticks
        WriteJson(ScenePath(common, levels::LevelSet::SceneName(stage)), levels::BuildLevelScene(level), -1);
        limits[stage] = level.moveCount;
    }
    // The move limits were collected above from the same descriptions as the scenes. at() throws
    // for a stage that was not among them instead of entering a limit of 0.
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
    // Giving up is an error because the question stays open. A proven "no solution" is an answer,
    // so that case below returns 0.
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

namespace {

std::string StageName(const char* prefix, int n, int stage, int stages) {
    char buffer[64];
    // The stage number is added only where a level has several: level 7 with one stage is
    // "level_007", stage 2 of level 12 with three is "level_012_2".
    if (stages > 1)
        std::snprintf(buffer, sizeof buffer, "%s_%03d_%d", prefix, n, stage);
    else
        std::snprintf(buffer, sizeof buffer, "%s_%03d", prefix, n);
    return buffer;
}

// The gold item is the stick that falls last along the solver's line: its pop-up comes at the
// end of the stage, and no replay waits on a frozen board half way.
void MarkLastToFallGold(levels::LevelDescription& level, const levels::Solution& solution) {
    // A first choice that stands if the line below brings no stick down.
    levels::MarkGoldItem(level);
    const levels::BoardModel model(level);
    levels::BoardState s = model.Start();
    int last = -1;
    for (const levels::Move& m : solution.moves) {
        levels::BoardState next;
        if (!model.TryApply(s, m, next)) break;
        // The bits set before the move and clear after it are the sticks that fell. Clearing the
        // lowest bit each time walks through them: sticks 1 and 4 give 0b10010, first 1, then 4,
        // so the highest index wins when several fall in the last such move.
        for (levels::StickMask fell = s.sticks & ~next.sticks; fell; fell &= fell - 1)
            last = std::countr_zero(fell);
        s = next;
    }
    if (last < 0) return;
    // Takes back the first choice, so that exactly one stick is marked.
    for (auto& stick : level.sticks) stick.goldItem = false;
    level.sticks[static_cast<size_t>(last)].goldItem = true;
}

// Lays out the set from the level count alone, before any board exists: stage names, roles, and
// where bosses and challenges open. The generator then fills the description files these names
// lead to.
levels::LevelSet PlannedLevelSet(const std::string& folder, int levelCount) {
    levels::LevelSet set;
    set.folder = folder;
    for (int n = 1; n <= levelCount; ++n) {
        levels::NormalEntry entry;
        // Hard levels and spikes alike carry the hard flag.
        entry.hard = levels::RoleOf(n) != levels::LevelRole::Normal;
        const int stages = levels::StagesOf(n);
        for (int s = 1; s <= stages; ++s) entry.stages.push_back(StageName("level", n, s, stages));
        set.levels.push_back(entry);
    }
    // The loop replays the second half of the list, where every level is a full puzzle.
    set.loopStartIndex = levelCount / 2;
    const int bossAt[] = {20, 50, 90, 130, 170};
    // Names run from boss_001 to boss_005, with the first offered at level 20 and the last at 170.
    // ShippedLevelSetTest requires each offer level to be a level of the shipped set.
    for (int b = 0; b < 5; ++b)
        set.bosses.push_back({StageName("boss", b + 1, 1, 1), bossAt[b], 150.0f, 300 + 100 * b, 20, 5});
    const int challengeAt[] = {5, 15, 25, 40, 60, 80, 100, 130, 160};
    for (int c = 0; c < 9; ++c)
        set.challenges.push_back(
            {StageName("challenge", c + 1, 1, 1), challengeAt[c], 100 + 50 * c, 1, 200 + 75 * c, 120, 20, 5});
    return set;
}

}  // namespace

// Generates the planned stages in pool children and returns 0 only if none failed. A seed and a
// stage name lead to the same starting point for the generator, so a single stage can be made
// again through options.only without touching the others' descriptions.
int GenerateCommand(const CommonOptions& common, const GenerateOptions& options) {
    const levels::LevelSet set = PlannedLevelSet(common.levelsDir(), options.levels);
    struct Plan {
        std::string stage;
        levels::StageTarget target;
        bool goldItem = false;  // the stage's last stick is the level's gold item
    };
    // Two rounds: the normal levels, then the bosses and challenges, whose targets are measured
    // against the normal levels around the level where they are offered.
    const auto run = [&](const std::vector<Plan>& plans) {
        std::vector<std::function<int()>> work;
        std::vector<std::string> stages;
        // A stage left out here gets no entry in stages or work. The two lists grow together, so
        // the index the pool hands to done finds the right name.
        for (const Plan& plan : plans) {
            if (!options.only.empty() &&
                std::find(options.only.begin(), options.only.end(), plan.stage) == options.only.end())
                continue;
            if (options.keep && std::filesystem::exists(set.DescriptionPath(plan.stage))) continue;
            stages.push_back(plan.stage);
            // The plan is copied into the job; the rest is taken by reference, which holds because
            // the pool finishes within this call.
            work.push_back([&common, &options, &set, plan]() {
                levels::GeneratorOptions gen;
                gen.seed = NameSeed(plan.stage, options.seed);
                gen.playerSeed = levels::PlayerSeed(plan.stage);
                if (options.physics)
                    gen.accept = [&](const levels::LevelDescription& level, const levels::Solution&) {
                        // The scene has to be on disk before CheckStage runs, since the plans
                        // without a nudge load the stage's scene by its name. Each candidate
                        // overwrites the one before it.
                        WriteJson(ScenePath(common, levels::LevelSet::SceneName(plan.stage)),
                                  levels::BuildLevelScene(level), -1);
                        // Three plans play the board as built at 2, 24 and 60 frames; eight play
                        // nudged boards, six of them at jittered paces. All use the generator's
                        // stream, so the validator later judges the board on nudges it was not
                        // chosen for.
                        const std::vector<ReplayPlan> own{
                            {2, 0, kGeneratorStream}, {24, 0, kGeneratorStream}, {60, 0, kGeneratorStream},
                            {0, 1, kGeneratorStream}, {24, 2, kGeneratorStream}, {60, 3, kGeneratorStream},
                            {0, 4, kGeneratorStream}, {0, 5, kGeneratorStream},  {0, 6, kGeneratorStream},
                            {0, 7, kGeneratorStream}, {0, 8, kGeneratorStream}};
                        const StageCheck check = CheckStage(common, plan.stage, level, own);
                        if (options.verbose && !check.ok())
                            std::printf("%s: a board fails in the game: %s\n", plan.stage.c_str(),
                                        check.problem.c_str());
                        return check.ok();
                    };
                try {
                    levels::GeneratedStage out =
                        levels::GenerateStage(plan.target, set.DescriptionPath(plan.stage), gen);
                    // Marked after the board has been accepted, because the choice needs the final
                    // solution.
                    if (plan.goldItem) MarkLastToFallGold(out.level, out.solution);
                    // Only the description is written at this point; BuildCommand makes the scene
                    // and the catalogue from it.
                    WriteJson(set.DescriptionPath(plan.stage), out.level.ToJson(), 1);
                    std::printf(
                        "%-16s %d sticks, optimum %zu, limit %d, %s, players win %.0f%% (target %.0f%%)\n",
                        plan.stage.c_str(), static_cast<int>(out.level.sticks.size()),
                        out.solution.moves.size(), out.level.moveCount,
                        levels::TemplateName(plan.target.layout), 100 * out.winRate,
                        100 * plan.target.winRate);
                } catch (const std::exception& e) {
                    std::printf("%s\n", e.what());
                    return 1;
                }
                return 0;
            });
        }
        // Counted in the parent from the exit statuses, since a counter raised inside a child
        // would be lost with it.
        int failures = 0;
        ProcessPool(options.jobs).Run(std::move(work), [&](size_t i, int status) {
            if (status != 0) {
                ++failures;
                std::printf("%s: not generated\n", stages[i].c_str());
            }
        });
        std::fflush(stdout);
        return std::make_pair(static_cast<int>(stages.size()), failures);
    };

    std::vector<Plan> normal;
    for (int n = 1; n <= options.levels; ++n) {
        const auto& entry = set.levels[n - 1];
        // Hand-made levels are never generated. Their descriptions must already exist, and their
        // scenes are rebuilt from them on each run, whatever options.only asks for.
        if (n <= levels::kHandMadeLevels) {
            for (const std::string& stage : entry.stages)
                if (!std::filesystem::exists(set.DescriptionPath(stage)))
                    throw std::runtime_error(set.DescriptionPath(stage) + ": the hand-made level is missing");
                else
                    WriteJson(
                        ScenePath(common, levels::LevelSet::SceneName(stage)),
                        levels::BuildLevelScene(levels::LoadLevelDescription(set.DescriptionPath(stage))),
                        -1);
            continue;
        }
        const int stages = static_cast<int>(entry.stages.size());
        for (int s = 1; s <= stages; ++s)
            normal.push_back({entry.stages[s - 1], levels::StageOfLevel(n, s, stages),
                              levels::StageCarriesGoldItem(n, s, stages)});
    }
    // This round must be finished before the boss targets are worked out, because BossTarget takes
    // its measure from the levels written here.
    const auto [normalRun, normalFailed] = run(normal);

    std::vector<Plan> special;
    const auto wanted = [&](const std::string& stage) {
        return options.only.empty() ||
               std::find(options.only.begin(), options.only.end(), stage) != options.only.end();
    };
    // Filtered before the target is asked for, so that a run for other stages does not measure
    // levels for a boss it will not make.
    for (const levels::BossEntry& boss : set.bosses)
        if (wanted(boss.stage)) special.push_back({boss.stage, levels::BossTarget(set, boss.offerLevel)});
    // A challenge aims ten levels past the one that opens it: one opened at level 25 takes the
    // challenge target of level 35. This needs no measured levels, so the filter inside run is
    // enough.
    for (const levels::ChallengeEntry& challenge : set.challenges)
        special.push_back({challenge.stage, levels::CurveTarget(challenge.activateLevelIndex + 10,
                                                                levels::LevelRole::Challenge)});
    const auto [specialRun, specialFailed] = run(special);

    // A run for selected stages leaves the level list as it is.
    if (options.only.empty()) levels::SaveLevelSet(set);
    std::printf("generated %d stages, %d failed\n", normalRun + specialRun, normalFailed + specialFailed);
    return normalFailed + specialFailed == 0 ? 0 : 1;
}

namespace {

// A missing, oversized or malformed file comes back as a null value. It then differs from any
// built scene or catalogue, so the caller reports it as stale instead of stopping.
engine::Json ReadJson(const std::string& path) {
    try {
        return engine::Json::parse(engine::ReadTextFile(path, engine::kContentFileLimit));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// What ships must be what the descriptions say: the scenes and the catalogue are rebuilt in memory
// and compared with the files. The stale stages come back; a stale catalogue is reported and counted.
std::vector<std::string> StaleStages(const CommonOptions& common, const levels::LevelSet& set,
                                     const std::string& catalogueName, int& staleCatalogue) {
    std::vector<std::string> stale;
    std::map<std::string, int> limits;
    for (const std::string& stage : set.AllStages()) {
        const levels::LevelDescription level = levels::LoadLevelDescription(set.DescriptionPath(stage));
        limits[stage] = level.moveCount;
        const std::string scene = ScenePath(common, levels::LevelSet::SceneName(stage));
        // The parsed values are compared, not the text, so indentation alone does not make a scene
        // stale.
        if (ReadJson(scene) != levels::BuildLevelScene(level)) stale.push_back(stage);
    }
    const std::string catalogue = common.contentDir + "/" + catalogueName + ".json";
    staleCatalogue = 0;
    if (ReadJson(catalogue) !=
        set.CatalogueJson([&](const std::string& stage) { return limits.at(stage); })) {
        std::printf("%s is not built from %s/levels.json: run screwpuzzle-levels build\n", catalogue.c_str(),
                    set.folder.c_str());
        staleCatalogue = 1;
    }
    return stale;
}

// The difficulty curve as the simulated players meet it.
int CheckCurve(const levels::LevelSet& set) {
    // Returns the number of problems, which ValidateCommand adds to its summary and its exit
    // status.
    const auto problems = levels::CurveProblems(set, levels::MeasureLevels(set));
    for (const std::string& p : problems) std::printf("FAIL off the difficulty curve: %s\n", p.c_str());
    return static_cast<int>(problems.size());
}

}  // namespace

// Every stage on every phone shape: the board's pieces on the screen and clear of the level's
// display. Returns the number of stages with a piece that is not.
int CheckLayout(const CommonOptions& common, const levels::LevelSet& set,
                const std::vector<std::string>& stages) {
    if (stages.empty()) return 0;
    // The display is measured once per screen shape, in the scene of the first stage, and the
    // result is used for all the stages. If that fails, a count of 1 makes the validation fail.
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
        // Counts stages, not problems: a stage with faults on three screens adds 1 here but prints
        // three lines or more.
        ++misplaced;
        for (const std::string& p : problems)
            std::printf("%-16s FAIL  layout %s\n", stage.c_str(), p.c_str());
    }
    std::string shapes;
    for (const layout::HudLayout& screen : screens)
        shapes += std::string(shapes.empty() ? "" : ", ") + screen.shape.name;
    std::printf(
        "layout: %zu stages on %s: %zu clear, %d with pieces off the screen, under the display or "
        "under a price tag\n",
        stages.size(), shapes.c_str(), stages.size() - static_cast<size_t>(misplaced), misplaced);
    return misplaced;
}

// Runs the checks from cheap to costly: files against descriptions, the curve, then the replays in
// children, and last the layout. Results are printed in stage order once the children are done, so
// the output does not depend on which finished first. Any single kind of failure makes the exit
// status 1.
int ValidateCommand(const CommonOptions& common, const ValidateOptions& options) {
    const auto start = Clock::now();
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    int staleCatalogue = 0;
    const std::vector<std::string> stale = StaleStages(common, set, "level_database", staleCatalogue);
    // The curve belongs to the whole set, so it is not checked when only some stages are asked
    // for.
    const int offCurve = options.only.empty() ? CheckCurve(set) : 0;
    std::vector<std::string> stages;
    for (const std::string& stage : set.AllStages())
        if (options.only.empty() ||
            std::find(options.only.begin(), options.only.end(), stage) != options.only.end())
            stages.push_back(stage);
    const std::vector<ReplayPlan> plans = ReplayPlans(options.set);
    std::filesystem::create_directories(common.contentDir + "/scenes/generated/_replay");
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    // Each child writes its result line to a file of its own; the parent prints them in order.
    // A fresh folder only this process can write to: a guessed name could be someone else's link.
    std::string pattern = (std::filesystem::temp_directory_path() / "screwpuzzle-validate-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
    // name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(pattern + ": cannot create a temporary folder: " + std::strerror(errno));
    const std::string results = pattern;
    std::vector<std::function<int()>> work;
    std::vector<size_t> workStage;
    for (size_t i = 0; i < stages.size(); ++i) {
        // A stale scene shows another board than its description, so replaying the description's
        // solution in it would tell nothing. It is reported as failed in the loop below.
        if (std::find(stale.begin(), stale.end(), stages[i]) != stale.end()) continue;
        workStage.push_back(i);
        work.push_back([&, i]() {
            const levels::LevelDescription level =
                levels::LoadLevelDescription(set.DescriptionPath(stages[i]));
            const std::string shot =
                options.shots.empty() ? std::string() : options.shots + "/" + stages[i] + ".png";
            const StageCheck c = CheckStage(common, stages[i], level, plans, shot);
            // Named by the stage's index in stages, not by the job's index, because stale stages
            // have no job and would shift the count.
            std::ofstream out(results + "/" + std::to_string(i));
            out << (c.ok() ? 1 : 0) << ' ' << c.solveSeconds << ' ' << c.replaySeconds << ' ' << CheckLine(c)
                << '\n';
            return 0;
        });
    }
    const int jobs = options.jobs > 0 ? options.jobs : AvailableCores();
    int crashed = 0;
    // A crash is counted here as well as where the result is read, so a child that wrote its line
    // and then died still fails the run.
    ProcessPool(jobs).Run(std::move(work), [&](size_t, int status) { crashed += status != 0; });
    int passed = 0, failed = 0, staleFailed = 0;
    double solveTotal = 0, replayTotal = 0, slowest = -1;
    std::string slowestStage;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (std::find(stale.begin(), stale.end(), stages[i]) != stale.end()) {
            std::printf("%-16s FAIL stale: %s is not built from %s: run screwpuzzle-levels build\n",
                        stages[i].c_str(), ScenePath(common, levels::LevelSet::SceneName(stages[i])).c_str(),
                        set.DescriptionPath(stages[i]).c_str());
            ++failed;
            ++staleFailed;
            continue;
        }
        std::ifstream in(results + "/" + std::to_string(i));
        int ok = 0;
        double solve = 0, replaySeconds = 0;
        std::string line;
        // A child that died early left no file or an incomplete one; either way the read fails and
        // the stage counts as failed.
        if (!(in >> ok >> solve >> replaySeconds) || !std::getline(in, line)) {
            std::printf("%-16s FAIL  the check stopped\n", stages[i].c_str());
            ++failed;
            continue;
        }
        // The first character is the space that separated the line from the numbers before it.
        std::printf("%s\n", line.substr(1).c_str());
        (ok ? passed : failed)++;
        // These totals add up time spent in parallel children, so they can be larger than the wall
        // time in the summary.
        solveTotal += solve;
        replayTotal += replaySeconds;
        if (solve + replaySeconds > slowest) {
            slowest = solve + replaySeconds;
            slowestStage = stages[i];
        }
    }
    std::filesystem::remove_all(results);
    std::string planNames;
    for (const ReplayPlan& p : plans) planNames += (planNames.empty() ? "" : ", ") + p.Name();
    // Stale stages are included, because the layout is checked from the descriptions and not from
    // the scene files.
    const int misplaced = CheckLayout(common, set, stages);
    // Only a stage that was timed can be the slowest one.
    std::string slowestText;
    if (!slowestStage.empty() && slowest > 0) {
        char text[96];
        std::snprintf(text, sizeof text, "; slowest %s (%.2fs)", slowestStage.c_str(), slowest);
        slowestText = text;
    }
    std::printf(
        "validated %zu stages (%s set: readability, solver, %s, layout): %d passed, %d failed (%d "
        "stale)%s%s%s; "
        "solver %.2fs, replays %.1fs in all, %.1fs wall on %d jobs%s\n",
        stages.size(), options.set.c_str(), planNames.c_str(), passed, failed, staleFailed,
        staleCatalogue ? ", catalogue stale" : "",
        offCurve ? (", " + std::to_string(offCurve) + " off the curve").c_str() : "",
        misplaced ? (", " + std::to_string(misplaced) + " with pieces misplaced").c_str() : "", solveTotal,
        replayTotal, Seconds(Clock::now() - start), jobs, slowestText.c_str());
    return failed == 0 && crashed == 0 && staleCatalogue == 0 && offCurve == 0 && misplaced == 0 ? 0 : 1;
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
            // No moves are given, so the replay can only run until this frame count is used up; by
            // then the sticks hang still.
            request.maxFrames = 45;
            request.screenshotPath = outDir + "/stages/" + stage + ".png";
            // The game runs directly in this process because the pool has already forked one for
            // the picture.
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
        // Stages without a picture are left out, so the sheets are still written when some are
        // missing. The exit status reports those.
        if (std::filesystem::exists(png)) tiles.push_back({png, stage});
    }
    for (const std::string& page : sheet::WriteContactSheets(tiles, outDir + "/sheet-", 8, 32, 0.2f))
        std::printf("%s\n", page.c_str());
    return missing == 0 ? 0 : 1;
}

}  // namespace tools

namespace tools {

namespace {

// A filled circle, cut off at the edges of the image so that dots near the border write no pixel
// outside it. Radius 0 sets a single pixel, which DrawLine uses for thin lines.
void DrawDot(engine::render::Image& image, int x, int y, int radius, engine::render::Pixel colour) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius && x + dx >= 0 && y + dy >= 0 &&
                x + dx < image.width() && y + dy < image.height())
                image.at(x + dx, y + dy) = colour;
}

void DrawLine(engine::render::Image& image, int x0, int y0, int x1, int y1, int width,
              engine::render::Pixel colour) {
    // One step per pixel along the longer axis leaves no gaps. The 1 keeps a line whose ends
    // coincide from dividing by zero; it becomes a dot.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    // width is the radius of the dots, so 0 gives a line one pixel wide and 1 a line three wide.
    // From (0, 0) to (4, 2) there are 4 steps, and step 2 lands on (2, 1).
    for (int i = 0; i <= steps; ++i)
        DrawDot(image, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, width, colour);
}

// The win rate of every level as a line over the catalogue: the curve's target in grey, the
// measured rate in blue, hard levels orange, spikes red, bosses (at their offer level) purple.
// Grid: every 10 levels and every 10 points, darker every 50.
bool WritePlot(const std::string& path, const levels::LevelSet& set,
               const std::vector<levels::LevelMeasure>& measured) {
    const int left = 40, right = 20, top = 20, bottom = 40, perLevel = 6;
    const int n = static_cast<int>(measured.size());
    // The width follows the number of levels: 200 levels give 40 + 20 + 1200 = 1260 pixels. An
    // empty list still gets the width of one level.
    const int w = left + right + perLevel * std::max(n, 1), h = 520;
    engine::render::Image image(w, h);
    image.Fill({255, 255, 255, 255});
    // Levels count from 1, so level 1 lies on the left margin and level 11 at 40 + 60 = 100.
    const auto X = [&](double level) { return left + static_cast<int>((level - 1) * perLevel); };
    // Pixel rows count downwards, so the rate is turned over: 1 lies at row 20, 0.5 at 250 and 0
    // at 480.
    const auto Y = [&](double rate) { return top + static_cast<int>((1 - rate) * (h - top - bottom)); };
    // There is no level 0, so the first grid line is drawn at level 1.
    for (int l = 0; l <= n; l += 10)
        DrawLine(image, X(std::max(l, 1)), Y(1), X(std::max(l, 1)), Y(0), 0,
                 l % 50 == 0 ? engine::render::Pixel{150, 150, 150, 255}
                             : engine::render::Pixel{225, 225, 225, 255});
    for (int p = 0; p <= 10; ++p)
        DrawLine(image, X(1), Y(p / 10.0), X(n), Y(p / 10.0), 0,
                 p % 5 == 0 ? engine::render::Pixel{150, 150, 150, 255}
                            : engine::render::Pixel{225, 225, 225, 255});
    // A segment joins level l - 1 to l, so starting here puts the first end on the first level
    // after the hand-made ones.
    for (int l = levels::kHandMadeLevels + 2; l <= n; ++l)
        DrawLine(image, X(l - 1), Y(levels::CurveWinRate(l - 1, levels::RoleOf(l - 1))), X(l),
                 Y(levels::CurveWinRate(l, levels::RoleOf(l))), 0, {170, 170, 170, 255});
    // measured[l - 1] belongs to level l, so the list has to hold the levels in order without
    // gaps. The dots follow later and cover the lines.
    for (int l = 2; l <= n; ++l)
        DrawLine(image, X(l - 1), Y(measured[l - 2].winRate), X(l), Y(measured[l - 1].winRate), 1,
                 {40, 90, 200, 255});
    for (int l = 1; l <= n; ++l) {
        const levels::LevelRole role = levels::RoleOf(l);
        if (role == levels::LevelRole::Hard)
            DrawDot(image, X(l), Y(measured[l - 1].winRate), 3, {240, 150, 30, 255});
        if (role == levels::LevelRole::Spike)
            DrawDot(image, X(l), Y(measured[l - 1].winRate), 4, {210, 30, 30, 255});
    }
    for (const levels::BossEntry& boss : set.bosses) {
        const levels::StageMeasure m = levels::MeasureStage(set, boss.stage);
        // A boss offered outside the measured levels has no place on the horizontal axis and is
        // not drawn.
        if (boss.offerLevel >= 1 && boss.offerLevel <= n)
            DrawDot(image, X(boss.offerLevel), Y(m.winRate), 5, {130, 40, 170, 255});
    }
    return image.SavePng(path);
}

}  // namespace

// Prints the measured win rates and compares them with the curve. The levels are measured once,
// and the table, the problem list and the plot share that result. The exit status is 1 for a
// problem on the curve or a plot that could not be saved.
int CurveCommand(const CommonOptions& common, const std::string& plotPath, bool each) {
    const levels::LevelSet set = levels::LoadLevelSet(common.levelsDir());
    const std::vector<levels::LevelMeasure> measured = levels::MeasureLevels(set);
    if (each)
        for (const levels::LevelMeasure& l : measured) {
            std::printf("level %3d  players win %3.0f%%  target %3.0f%% ", l.number, 100 * l.winRate,
                        100 * levels::CurveWinRate(l.number, levels::RoleOf(l.number)));
            for (const levels::StageMeasure& s : l.stages)
                std::printf(" | %s: %d sticks, optimum %d, limit %d, %.0f%%", s.stage.c_str(), s.sticks,
                            s.optimum, s.limit, 100 * s.winRate);
            std::printf("\n");
        }
    std::printf("%s", levels::CurveTable(measured).c_str());
    for (const levels::BossEntry& boss : set.bosses) {
        const levels::StageMeasure m = levels::MeasureStage(set, boss.stage);
        std::printf("%s (offered at level %d): %d sticks, optimum %d, limit %d, players win %.0f%%\n",
                    boss.stage.c_str(), boss.offerLevel, m.sticks, m.optimum, m.limit, 100 * m.winRate);
    }
    for (const levels::ChallengeEntry& c : set.challenges) {
        const levels::StageMeasure m = levels::MeasureStage(set, c.stage);
        std::printf("%s (from level %d): %d sticks, optimum %d, limit %d, players win %.0f%%\n",
                    c.stage.c_str(), c.activateLevelIndex, m.sticks, m.optimum, m.limit, 100 * m.winRate);
    }
    const auto problems = levels::CurveProblems(set, measured);
    for (const std::string& p : problems) std::printf("off the curve: %s\n", p.c_str());
    // The plot is drawn even when there are problems, since it shows where the rates leave the
    // curve.
    if (!plotPath.empty()) {
        if (!WritePlot(plotPath, set, measured)) return 1;
        std::printf("plot: %s\n", plotPath.c_str());
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace tools
