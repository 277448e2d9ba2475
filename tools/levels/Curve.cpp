/*
 * Turns level numbers into difficulty targets and checks a level set against the intended curve.
 * MeasureStage loads a stage, solves it and lets simulated players try it; MeasureLevels gathers
 * those measures per level. Its result is what CurveProblems and CurveTable expect: one entry per
 * level, in order from level 1.
 */
#include "tools/levels/Curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "tools/levels/BoardModel.h"
#include "tools/levels/Players.h"
#include "tools/levels/Solver.h"

namespace levels {

namespace {

struct Around {
    double sticks = 0, optimum = 0;
};

// The normal levels two either side of `offerLevel`, every stage counted.
Around Neighbours(const std::vector<StageMeasure>& stages) {
    Around a;
    // With no stages the zeros stay, which BossTarget reads as having nothing to compare with.
    if (stages.empty()) return a;
    for (const StageMeasure& s : stages) {
        a.sticks += s.sticks;
        a.optimum += s.optimum;
    }
    a.sticks /= static_cast<double>(stages.size());
    a.optimum /= static_cast<double>(stages.size());
    return a;
}

// Takes up to five levels, the offer's own included, cut at the ends of the set: offer 1 looks at
// levels 1 to 3. Every call solves and simulates each stage again.
std::vector<StageMeasure> StagesAround(const LevelSet& set, int offerLevel) {
    std::vector<StageMeasure> out;
    for (int n = std::max(1, offerLevel - 2);
         n <= std::min<int>(static_cast<int>(set.levels.size()), offerLevel + 2); ++n)
        for (const std::string& stage : set.levels[n - 1].stages) out.push_back(MeasureStage(set, stage));
    return out;
}

}  // namespace

LevelRole RoleOf(int number) {
    if (number <= kHandMadeLevels) return LevelRole::Normal;
    // Tens are tested first because they are multiples of five as well: past the hand-made levels,
    // 20 is a spike and 25 is hard.
    if (number % 10 == 0) return LevelRole::Spike;
    if (number % 5 == 0) return LevelRole::Hard;
    return LevelRole::Normal;
}

// Level 8 is settled before the hand-made test. Past the hand-made levels every sixth level
// counted from 8 has three or two stages by turns: 14 / 6 is 2, even, so three; 20 / 6 is 3, so
// two.
int StagesOf(int number) {
    if (number == 8) return 2;
    if (number <= kHandMadeLevels || (number - 8) % 6 != 0) return 1;
    return (number / 6) % 2 == 0 ? 3 : 2;
}

StageTarget StageOfLevel(int number, int stage, int stages) {
    StageTarget t = CurveTarget(number, RoleOf(number));
    if (stages > 1) {
        // All stages must be won, so their rates multiply: a level aimed at 0.64 with two stages
        // asks 0.8 of each.
        t.winRate = std::pow(t.winRate, 1.0 / stages);
        // Stages count from 1; those before the last are a stick smaller, but never below three.
        if (stage < stages) t.sticks = std::max(3, t.sticks - 1);
        t.minOptimum = t.sticks;
    }
    return t;
}

StageMeasure MeasureStage(const LevelSet& set, const std::string& stage) {
    const LevelDescription level = LoadLevelDescription(set.DescriptionPath(stage));
    StageMeasure m;
    m.stage = stage;
    m.limit = level.moveCount;
    m.sticks = static_cast<int>(level.sticks.size());
    m.screws = static_cast<int>(level.screws.size());
    m.lockedHoles = static_cast<int>(level.locked.size());
    std::set<std::string> shapes;
    for (const StickDescription& s : level.sticks) shapes.insert(s.shape);
    m.shapes.assign(shapes.begin(), shapes.end());
    const BoardModel model(level);
    const BoardState start = model.Start();
    m.freeHoles = std::popcount(model.FreeHoles(start));
    HoleMask covered = 0;
    for (int i = 0; i < model.stickCount(); ++i) covered |= model.CoveredBy(i, start.screws);
    m.coveredHoles = std::popcount(covered & ~start.screws & ~model.Locked());
    // The search is capped, so a stage may end unsolved; optimum then keeps its default.
    const Solution best = Solve(model, {.maxStates = 400'000});
    if (best.solved) m.optimum = static_cast<int>(best.moves.size());
    // The seed comes from the stage's name, so the result does not hang on which stages were
    // measured before it.
    m.winRate = SimulatePlayers(model, kSimulatedPlays, PlayerSeed(stage)).WinRate(level.moveCount);
    return m;
}

std::vector<LevelMeasure> MeasureLevels(const LevelSet& set) {
    std::vector<LevelMeasure> out;
    for (size_t n = 0; n < set.levels.size(); ++n) {
        LevelMeasure l;
        l.number = static_cast<int>(n) + 1;
        for (const std::string& stage : set.levels[n].stages) {
            l.stages.push_back(MeasureStage(set, stage));
            // A level is won only when each of its stages is: 0.8 and 0.5 give 0.4.
            l.winRate *= l.stages.back().winRate;
        }
        out.push_back(std::move(l));
    }
    return out;
}

StageTarget BossTarget(const LevelSet& set, int offerLevel) {
    StageTarget t = CurveTarget(offerLevel, LevelRole::Boss);
    const Around around = Neighbours(StagesAround(set, offerLevel));
    if (around.sticks > 0) {
        // Rounding down before adding 2 lands more than one and at most two sticks above the mean,
        // within the span CurveProblems accepts: 6.4 gives 8. The cap of 10 can narrow the gap.
        t.sticks = std::min(10, static_cast<int>(std::floor(around.sticks)) + 2);
        // Rounded up so that a whole number of moves still reaches the extra 30 percent: 10.5 asks
        // for 14.
        t.minOptimum = static_cast<int>(std::ceil(1.3 * around.optimum));
    }
    t.maxSlack = 14;
    // A big board needs compact sticks and room: planks and small shapes, laid anywhere.
    t.shapes = {"ThinRectangle", "NormalRectangle", "ThickRectangle", "Circle", "Heart", "Triangle"};
    t.mustHave.clear();
    t.layout = LayoutTemplate::Uniform;
    t.lockedHoles = std::min(t.lockedHoles, 1);
    t.coveredHoles = std::min(t.coveredHoles, 2);
    return t;
}

std::vector<std::string> CurveProblems(const LevelSet& set, const std::vector<LevelMeasure>& levels) {
    std::vector<std::string> problems;
    char line[256];
    // Looks levels up by position, so the vector must start at level 1 and have no gaps.
    const auto rate = [&](int n) { return levels[static_cast<size_t>(n - 1)].winRate; };
    const int count = static_cast<int>(levels.size());
    for (int n = kHandMadeLevels + 1; n <= count; ++n) {
        const double drop = rate(n - 1) - rate(n);
        // Rates run from 0 to 1: 0.85 followed by 0.5 is reported as 35 points. Spikes are exempt,
        // as a sharp fall is their role.
        if (drop > 0.3 && RoleOf(n) != LevelRole::Spike) {
            std::snprintf(line, sizeof line, "level %d: players' win rate drops %.0f points from level %d", n,
                          100 * drop, n - 1);
            problems.push_back(line);
        }
        // The last level has no successor to compare with and is skipped. A tie with either
        // neighbour already counts as a problem.
        if (RoleOf(n) != LevelRole::Normal && n < count &&
            (rate(n) >= rate(n - 1) || rate(n) >= rate(n + 1))) {
            std::snprintf(
                line, sizeof line,
                "level %d: a %s level, yet players win it %.0f%% of the time against %.0f%% and %.0f%% "
                "next to it",
                n, RoleOf(n) == LevelRole::Spike ? "spike" : "hard", 100 * rate(n), 100 * rate(n - 1),
                100 * rate(n + 1));
            problems.push_back(line);
        }
    }
    // Still getting harder after level 50: each fifty is won less often than the one before.
    for (int from = 51; from + 99 <= count; from += 50) {
        // Both blocks must be complete, so the first comparison, 51 to 100 against 101 to 150,
        // needs 150 levels. These are sums of 50 rates, which is why the message prints 2 * a as a
        // percentage.
        double a = 0, b = 0;
        for (int n = from; n < from + 50; ++n) a += rate(n);
        for (int n = from + 50; n < from + 100; ++n) b += rate(n);
        // Merely being lower is not enough: after a block won 60% of the time, one at 59% is still
        // reported.
        if (b / 50 > a / 50 - 0.02) {
            std::snprintf(line, sizeof line,
                          "levels %d to %d (%.0f%% won) are no harder than %d to %d (%.0f%%)", from + 50,
                          from + 99, 2 * b, from, from + 49, 2 * a);
            problems.push_back(line);
        }
    }
    for (const BossEntry& boss : set.bosses) {
        const StageMeasure m = MeasureStage(set, boss.stage);
        const Around around = Neighbours(StagesAround(set, boss.offerLevel));
        const double bigger = m.sticks - around.sticks;
        // The tolerance of 1e-9 keeps rounding in the mean from failing a gap of exactly 1 or 2
        // sticks.
        if (bigger < 1 - 1e-9 || bigger > 2 + 1e-9 || m.optimum < 1.3 * around.optimum) {
            std::snprintf(
                line, sizeof line,
                "%s: %d sticks and optimum %d against %.1f sticks and optimum %.1f round level %d (wants "
                "1 to 2 sticks and 30%% more moves)",
                boss.stage.c_str(), m.sticks, m.optimum, around.sticks, around.optimum, boss.offerLevel);
            problems.push_back(line);
        }
    }
    return problems;
}

std::string CurveTable(const std::vector<LevelMeasure>& levels) {
    std::string out =
        "levels   | optimum | slack | sticks | screws | free | covered | locked | win rate | shapes\n"
        "---------|---------|-------|--------|--------|------|---------|--------|----------|-------\n";
    char line[512];
    for (size_t from = 0; from < levels.size(); from += 10) {
        double optimum = 0, slack = 0, sticks = 0, screws = 0, free = 0, covered = 0, locked = 0, win = 0;
        int stages = 0;
        std::map<std::string, int> shapes;
        const size_t to = std::min(levels.size(), from + 10);
        for (size_t n = from; n < to; ++n) {
            win += levels[n].winRate;
            for (const StageMeasure& s : levels[n].stages) {
                ++stages;
                optimum += s.optimum;
                slack += s.limit - s.optimum;
                sticks += s.sticks;
                screws += s.screws;
                free += s.freeHoles;
                covered += s.coveredHoles;
                locked += s.lockedHoles;
                for (const std::string& shape : s.shapes) ++shapes[shape];
            }
        }
        std::string used;
        for (const auto& [shape, times] : shapes) used += (used.empty() ? "" : " ") + shape;
        // Board figures are averaged over stages, the win rate over levels. A row whose levels
        // have no stages divides by 1 instead of 0.
        const double k = std::max(1, stages);
        std::snprintf(line, sizeof line,
                      "%3zu-%-4zu | %7.1f | %5.1f | %6.1f | %6.1f | %4.1f | %7.1f | %6.1f | %7.0f%% | %s\n",
                      from + 1, to, optimum / k, slack / k, sticks / k, screws / k, free / k, covered / k,
                      locked / k, 100 * win / static_cast<double>(to - from), used.c_str());
        out += line;
    }
    return out;
}

}  // namespace levels
