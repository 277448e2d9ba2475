/*
 * Builds random boards until one meets a difficulty target. CurveTarget turns a stage number into
 * such a target; GenerateStage lays out a board, checks and solves it, sets its move limit and can
 * leave the last word to a test supplied by the caller. Layout grows the board stick by stick,
 * each with its screws, before adding free and locked holes. One random engine runs through all
 * attempts, so adding or reordering draws changes the boards a seed gives.
 */
#include "tools/levels/Generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/geometry/StickShapes.h"
#include "tools/levels/BoardModel.h"

namespace levels {

namespace {

const std::vector<std::string> kPlanks{"ThinRectangle", "NormalRectangle", "ThickRectangle"};
const std::vector<std::string> kMiddle{"ThinRectangle", "NormalRectangle", "ThickRectangle", "FiveRectangle",
                                       "Heart",         "Triangle",        "Circle",         "L",
                                       "BigSquare"};
const std::vector<std::string> kAll{"ThinRectangle",
                                    "NormalRectangle",
                                    "ThickRectangle",
                                    "FiveRectangle",
                                    "SevenRectangle",
                                    "Heart",
                                    "Triangle",
                                    "Circle",
                                    "L",
                                    "BoldL",
                                    "BigSquare",
                                    "Plus",
                                    "S",
                                    "M",
                                    "Flower"};

constexpr float kHoleGap = 0.34f;  // screw heads must not touch
constexpr float kMargin = 0.2f;    // of plate left around every hole and stick

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt((a - b).sqrMagnitude());
}

bool OnPlate(engine::Vector2 p, float margin) {
    return std::abs(p.x) <= kPlateHalfWidth - margin && std::abs(p.y) <= kPlateHalfHeight - margin;
}

bool InMaterial(const LevelDescription& level, size_t stick, engine::Vector2 p, float radius) {
    for (engine::Vector2 s : level.SlotPositions(stick))
        if (Distance(p, s) + radius <= kStickHoleRadius) return false;
    const auto outline = level.Outline(stick);
    return engine::geometry::ContainsPoint(outline, p) ||
           engine::geometry::DistanceToEdges(outline, p) < radius;
}

// Holds references, so a fresh Layout for each attempt carries on with the caller's random
// sequence instead of repeating the previous board.
struct Layout {
    std::mt19937_64& rng;
    const StageTarget& target;

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    bool Fits(LevelDescription& level, size_t me) {
        for (engine::Vector2 p : level.Outline(me))
            if (!OnPlate(p, kMargin)) return false;
        for (engine::Vector2 h : level.holes)
            if (InMaterial(level, me, h, kScrewRadius + 0.02f)) return false;
        // A slot close to another stick's hole would look as if that screw held this stick too, so
        // slots keep a little more than the snap distance away.
        for (engine::Vector2 s : level.SlotPositions(me))
            for (engine::Vector2 h : level.holes)
                if (Distance(s, h) < kSnapDistance + 0.05f) return false;
        return true;
    }

    // Takes slots in random order until enough of them suit. The level's holes and screws change
    // only after the checks have passed, so a refusal leaves just the appended stick for Build to
    // remove.
    bool AddScrews(LevelDescription& level, size_t i) {
        const auto slots = level.SlotPositions(i);
        std::vector<int> order(slots.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        std::shuffle(order.begin(), order.end(), rng);
        // With a maximum of 2, Pick(1) is 0 and two screws are wanted; with 3, two or three. Fewer
        // may be found.
        const int want = 2 + Pick(std::max(1, target.maxScrewsPerStick - 1));
        level.sticks[i].holes.assign(slots.size(), std::nullopt);
        std::vector<engine::Vector2> chosen;
        std::vector<int> chosenSlots;
        for (int k : order) {
            if (static_cast<int>(chosen.size()) >= want) break;
            const engine::Vector2 p = slots[k];
            if (!OnPlate(p, kMargin)) continue;
            bool ok = true;
            for (size_t j = 0; j < i && ok; ++j)
                if (InMaterial(level, j, p, kScrewRadius + 0.02f)) ok = false;
            for (engine::Vector2 h : level.holes) ok = ok && Distance(h, p) >= kHoleGap;
            for (engine::Vector2 c : chosen) ok = ok && Distance(c, p) >= kHoleGap;
            for (size_t j = 0; j < i && ok; ++j)
                for (engine::Vector2 s : level.SlotPositions(j))
                    if (Distance(s, p) < kSnapDistance + 0.05f) ok = false;
            if (!ok) continue;
            chosen.push_back(p);
            chosenSlots.push_back(k);
        }
        // One screw holds a stick still only at its balance point.
        if (chosen.empty()) return false;
        // Lies inside the 0.06 that BoardModel counts as balanced, so a stick laid out on one
        // screw does not swing at the start.
        if (chosen.size() == 1 && Distance(chosen[0], level.BalancePoint(i)) > 0.05f) return false;
        // Earlier sticks' free slots must not end up over the new holes either.
        for (size_t n = 0; n < chosen.size(); ++n) {
            // The size before the push is the new hole's index, so the push must come last: with 4
            // holes present, the slot and the screw both get hole 4.
            level.sticks[i].holes[chosenSlots[n]] = static_cast<int>(level.holes.size());
            level.screws.push_back(static_cast<int>(level.holes.size()));
            level.holes.push_back(chosen[n]);
        }
        return true;
    }

    bool Build(LevelDescription& level) {
        std::vector<std::string> colours = StickColourNames();
        std::shuffle(colours.begin(), colours.end(), rng);
        static const float kTurns[] = {0, 0, 90, 90, 45, -45, 30, -30, 60, -60};
        // Stick by stick, each with its screws at once: a new stick may not lie over a screw
        // already placed, and its screws may not lie under a stick already placed.
        for (int i = 0; i < target.sticks; ++i) {
            bool placed = false;
            // A stick that fails is popped before the next try, so earlier ones stay as they were;
            // after 80 failures the whole board is given up.
            for (int tries = 0; tries < 80 && !placed; ++tries) {
                StickDescription s;
                s.shape = target.shapes[Pick(static_cast<int>(target.shapes.size()))];
                s.colour = colours[i % colours.size()];
                s.rotation = kTurns[Pick(10)];
                // Positions fall on a grid of 0.05: 0.737 * 20 rounds to 15 and becomes 0.75.
                s.position = {std::round(Uniform(-1.2f, 1.2f) * 20) / 20,
                              std::round(Uniform(-2.0f, 2.3f) * 20) / 20};
                level.sticks.push_back(s);
                const size_t me = level.sticks.size() - 1;
                placed = Fits(level, me) && AddScrews(level, me);
                if (!placed) level.sticks.pop_back();
            }
            if (!placed) return false;
        }
        // Free holes away from every slot, so that only named slots sit on plate holes.
        const int extra = target.freeHoles + target.lockedHoles;
        for (int n = 0, tries = 0; n < extra && tries < 400; ++tries) {
            const engine::Vector2 p{std::round(Uniform(-1.45f, 1.45f) * 20) / 20,
                                    std::round(Uniform(-2.4f, 2.4f) * 20) / 20};
            bool ok = true;
            for (engine::Vector2 h : level.holes) ok = ok && Distance(h, p) >= kHoleGap;
            for (size_t j = 0; j < level.sticks.size() && ok; ++j)
                for (engine::Vector2 s : level.SlotPositions(j))
                    ok = ok && Distance(s, p) >= kStickHoleRadius + 0.12f;
            if (!ok) continue;
            // Free holes come first and locked ones last: with 4 free and 1 locked, the hole made
            // at n = 4 is the locked one.
            if (n >= target.freeHoles) level.locked.push_back(static_cast<int>(level.holes.size()));
            level.holes.push_back(p);
            ++n;
        }
        // Each screw has its own hole, so the difference is the number of extra holes placed;
        // running out of tries fails the board.
        return static_cast<int>(level.holes.size() - level.screws.size()) >= extra;
    }
};

}  // namespace

StageTarget CurveTarget(int number, bool hard) {
    StageTarget t;
    const int n = std::max(1, number);
    // One stick on stage 1, two from stage 2, then one more at 11, 21 and 31, where the cap of 5
    // is reached.
    t.sticks = std::min(5, n <= 2 ? n : 2 + (n - 1) / 10);
    t.maxScrewsPerStick = n <= 5 ? 2 : 3;
    t.shapes = n <= 10 ? kPlanks : n <= 35 ? kMiddle : kAll;
    t.freeHoles = 4;
    t.lockedHoles = n >= 3 ? 1 : 0;
    // Fixed before a hard stage gains its stick below, so that stick does not raise the minimum.
    t.minOptimum = std::max(1, t.sticks);
    if (n <= 10) {
        t.minSlack = 5;
        t.maxSlack = 7;
    } else if (n <= 50) {
        // From 5 down to 3 across the middle of the list.
        const int slack = 5 - (n - 11) * 2 / 39;
        // Integer division makes three steps: slack is 5 up to stage 30, 4 from 31 to 49 and 3 at
        // 50, giving ranges of 4 to 6, 3 to 5 and 3 to 4.
        t.minSlack = std::max(3, slack - 1);
        t.maxSlack = slack + 1;
    } else {
        t.minSlack = 1;
        t.maxSlack = 3;
    }
    t.greedyFails = n >= 6;
    if (hard) {
        t.sticks = std::min(5, t.sticks + 1);
        // Equal bounds leave nothing to draw, so a hard stage gets the least slack of its range.
        t.maxSlack = t.minSlack;
    }
    return t;
}

// Repeats layout, checks and solving until a board passes, then returns it with its solution and
// the attempt number. Throws std::runtime_error with a tally of the failures when maxAttempts is
// used up.
GeneratedStage GenerateStage(const StageTarget& target, const std::string& name,
                             const GeneratorOptions& options) {
    std::mt19937_64 rng(options.seed);
    GeneratedStage out;
    int layoutFailed = 0, refused = 0, unsolved = 0, offCurve = 0, greedyWon = 0, rejected = 0;
    for (int attempt = 1; attempt <= options.maxAttempts; ++attempt) {
        LevelDescription level;
        level.file = name;
        Layout layout{rng, target};
        if (!layout.Build(level)) {
            ++layoutFailed;
            continue;
        }
        try {
            // A DescriptionError thrown while the board is checked or modelled costs this attempt
            // and no more.
            CheckLevelDescription(level);
            const BoardModel model(level);
            Solution solution = Solve(model, {.maxStates = 40'000});
            if (!solution.solved) {
                ++unsolved;
                continue;
            }
            const int optimum = static_cast<int>(solution.moves.size());
            if (optimum < target.minOptimum || optimum > target.maxOptimum) {
                ++offCurve;
                continue;
            }
            // maxSlack must not be below minSlack, or the divisor can reach 0. With a range of 5
            // to 7, rng() % 3 adds 0, 1 or 2 to 5.
            const int slack =
                target.minSlack + static_cast<int>(rng() % (target.maxSlack - target.minSlack + 1));
            level.moveCount = optimum + slack;
            if (target.greedyFails && PlayGreedy(model, level.moveCount).solved) {
                ++greedyWon;
                continue;
            }
            // Comes last, so the caller's test sees only boards that passed the rest, with their
            // move limit already set.
            if (options.accept && !options.accept(level, solution)) {
                ++rejected;
                continue;
            }
            out.level = std::move(level);
            out.solution = std::move(solution);
            out.attempts = attempt;
            return out;
        } catch (const DescriptionError&) {
            ++refused;
            continue;
        }
    }
    throw std::runtime_error(
        name + ": no board fits the curve in " + std::to_string(options.maxAttempts) + " attempts (layout " +
        std::to_string(layoutFailed) + ", refused " + std::to_string(refused) + ", unsolved " +
        std::to_string(unsolved) + ", off the curve " + std::to_string(offCurve) + ", greedy won " +
        std::to_string(greedyWon) + ", failed in the game " + std::to_string(rejected) + ")");
}

}  // namespace levels
