/*
 * Turns the target of one stage into a board by repeated random trial. CurveTarget works out the
 * target from a level's number and role; for each attempt GenerateStage has a fresh Layout lay the
 * sticks with their screws, then the empty holes, and puts the board through the description
 * check, the readability test, the solver and the simulated players, in that order. Boards that
 * pass become candidates, tried from the nearest win rate outwards. The layouts of one call draw
 * from a single random sequence, so adding, dropping or moving a draw changes the boards that a
 * given seed yields.
 */
#include "tools/levels/Generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "engine/geometry/StickShapes.h"
#include "tools/levels/BoardModel.h"
#include "tools/levels/Readability.h"

namespace levels {

namespace {

using engine::Vector2;

// Shapes in the order a player meets them, with the first level that may show each.
struct ShapeDebut {
    const char* shape;
    int level;
};
// Keep this in ascending order of level with the three planks first: CurveTarget takes the last
// entry reached as the newest shape, and reads a list longer than three as having something
// besides planks.
constexpr ShapeDebut kDebuts[] = {
    {"NormalRectangle", 1},
    {"ThinRectangle", 1},
    {"ThickRectangle", 1},
    {"FiveRectangle", 11},
    {"Circle", 14},
    {"Heart", 18},
    {"Triangle", 23},
    {"L", 28},
    {"BigSquare", 34},
    {"BoldL", 40},
    {"S", 47},
    {"Plus", 55},
    {"SevenRectangle", 63},
    {"M", 72},
    {"Flower", 82},
};
constexpr const char* kPlanks[] = {"ThinRectangle", "NormalRectangle", "ThickRectangle"};

constexpr float kHoleGap = 0.34f;  // screw heads must not touch
constexpr float kMargin = 0.2f;    // of plate left around every hole and stick
// A free hole keeps this much more than the readability margin from every stick, so that a
// nudged stick still leaves it plainly free.
constexpr float kFreeClearance = kPlateHoleDrawnRadius + kReadableMargin + 0.04f;
// Measured from the hole's centre, so that the whole trigger circle and the readability margin lie
// under material, with 0.05 to spare.
constexpr float kCoveredDepth = kHoleTriggerRadius + kReadableMargin + 0.05f;

float Distance(Vector2 a, Vector2 b) {
    return std::sqrt((a - b).sqrMagnitude());
}

bool OnPlate(Vector2 p, float margin) {
    return std::abs(p.x) <= kPlateHalfWidth - margin && std::abs(p.y) <= kPlateHalfHeight - margin;
}

// Whether a disc of this radius at p would touch the stick. A disc that fits wholly inside one of
// the stick's holes touches nothing, hence the early false; one that only partly overlaps a hole
// counts as touching.
bool InMaterial(const LevelDescription& level, size_t stick, Vector2 p, float radius) {
    for (Vector2 s : level.SlotPositions(stick))
        if (Distance(p, s) + radius <= kStickHoleRadius) return false;
    const auto outline = level.Outline(stick);
    return engine::geometry::ContainsPoint(outline, p) ||
           engine::geometry::DistanceToEdges(outline, p) < radius;
}

// How deep p lies in the stick's material: negative outside it or inside one of its holes.
float Depth(const LevelDescription& level, size_t stick, Vector2 p) {
    const auto outline = level.Outline(stick);
    // A flat value, not a distance. Callers only compare the result with kCoveredDepth, so any
    // negative number will do.
    if (!engine::geometry::ContainsPoint(outline, p)) return -1;
    float depth = engine::geometry::DistanceToEdges(outline, p);
    for (Vector2 s : level.SlotPositions(stick)) depth = std::min(depth, Distance(p, s) - kStickHoleRadius);
    return depth;
}

// Turns p counter-clockwise about the origin. Build uses it to find where a slot lies relative to
// the stick's position.
Vector2 Rotated(Vector2 p, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// Rounds to hundredths, so 1.234 becomes 1.23. It is applied as a coordinate is drawn, before the
// fitting tests, so the tests see the rounded place.
float Snap(float v) {
    return std::round(v * 100) / 100;
}

// Builds one board and is then thrown away, while rng outlives it and carries on into the next
// attempt. GenerateStage fills the fields by position, so a new or moved field must be matched
// there.
struct Layout {
    std::mt19937_64& rng;
    const StageTarget& target;
    // The template's shared parts, drawn once per board.
    Vector2 centre;
    // In radians, whereas stick rotations and rowTilt are in degrees.
    float firstSpoke = 0;
    bool tangent = false;
    float rowTilt = 0;
    // Grows in step with level.holes while sticks are laid. AddHoles appends holes without an
    // entry here, so it has to run after the last stick.
    std::vector<int> sharers;  // per plate hole: the sticks its screw passes through
    int sticksFailed = 0, holesFailed = 0;

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    // From 0 to n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    std::vector<std::string> ShapePlan() {
        std::vector<std::string> plan = target.mustHave;
        // The quota comes first and random shapes fill the rest, so target.shapes may be empty
        // only if the quota alone is enough. A quota longer than the stick count is cut by the
        // resize below.
        while (static_cast<int>(plan.size()) < target.sticks)
            plan.push_back(target.shapes[Pick(static_cast<int>(target.shapes.size()))]);
        plan.resize(target.sticks);
        std::shuffle(plan.begin(), plan.end(), rng);
        // Sticks 0 and 1, 2 and 3 and so on are twins in Place, so the odd one takes the shape of
        // the even one before it. This has to follow the shuffle, which would part the pairs.
        if (target.layout == LayoutTemplate::Mirror)
            for (size_t i = 1; i < plan.size(); i += 2) plan[i] = plan[i - 1];
        return plan;
    }

    // Where the template puts stick i; false when the template has no place for it this time.
    void Place(const LevelDescription& level, int i, int tries, StickDescription& s) {
        // 0 and 90 are listed twice to double their chance: each comes up in 2 draws of 10, every
        // other angle in 1.
        static const float kTurns[] = {0, 0, 90, 90, 45, -45, 30, -30, 60, -60};
        const int n = target.sticks;
        // A stick the template has no room for this time goes anywhere it fits.
        const LayoutTemplate layout = tries < 70 ? target.layout : LayoutTemplate::Uniform;
        switch (layout) {
            case LayoutTemplate::Mirror:
                // The mirrored place is the same on every try, but retries still differ in the
                // shared hole and the order of slots that Build and AddScrews draw. After 60
                // failures the twin gets a random place on the right half instead, and from 70 on
                // anywhere.
                if (i % 2 == 1 && tries < 60) {
                    const StickDescription& twin = level.sticks[i - 1];
                    s.position = {-twin.position.x, twin.position.y};
                    s.rotation = -twin.rotation;
                    return;
                }
                // With an odd count the last stick has no twin, so it goes on the middle line, at
                // 0 or 90 degrees.
                if (i == n - 1 && n % 2 == 1) {
                    s.position = {0, Snap(Uniform(-2.0f, 2.1f))};
                    s.rotation = static_cast<float>(Pick(2) * 90);
                    return;
                }
                s.position = {Snap(Uniform(0.35f, 1.2f)), Snap(Uniform(-2.0f, 2.1f))};
                s.rotation = kTurns[Pick(10)];
                return;
            case LayoutTemplate::Radial: {
                // Spokes are evenly spaced: with four sticks they stand 90 degrees apart, starting
                // from firstSpoke.
                const float a = firstSpoke + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
                const float r = Uniform(0.7f, 1.35f);
                s.position = {Snap(centre.x + r * std::cos(a)), Snap(centre.y + r * 1.3f * std::sin(a))};
                s.rotation = a * 180 / std::numbers::pi_v<float> + (tangent ? 90.0f : 0.0f);
                s.rotation = std::round(s.rotation);
                return;
            }
            case LayoutTemplate::Stacked: {
                // Up to five sticks the rows are 0.75 apart; from six on they close up to stay on
                // the plate. Six give 4.2 / 6 = 0.7, which puts the last row near 2.05 - 5 * 0.7 =
                // -1.45.
                const float step = std::min(0.75f, 4.2f / static_cast<float>(n));
                s.position = {Snap(Uniform(-0.7f, 0.7f)), Snap(2.05f - step * i + Uniform(-0.12f, 0.12f))};
                // Neighbouring rows lean opposite ways, each with a further -8, 0 or 8 degrees.
                s.rotation = (i % 2 == 0 ? rowTilt : -rowTilt) + static_cast<float>(Pick(3) - 1) * 8;
                return;
            }
            case LayoutTemplate::Uniform:
                break;
        }
        s.position = {Snap(Uniform(-1.2f, 1.2f)), Snap(Uniform(-2.0f, 2.2f))};
        s.rotation = kTurns[Pick(10)];
    }

    // Tests a stick already added to the level against the plate and the holes made so far, which
    // at this stage all carry screws. sharedHole is the one hole it is meant to sit on, or -1.
    bool Fits(const LevelDescription& level, size_t me, int sharedHole) {
        // Testing the outline's points is enough, as the allowed area is a rectangle: a polygon
        // with its corners inside lies wholly inside.
        for (Vector2 p : level.Outline(me))
            if (!OnPlate(p, kMargin)) return false;
        for (size_t h = 0; h < level.holes.size(); ++h)
            if (static_cast<int>(h) != sharedHole &&
                InMaterial(level, me, level.holes[h], kScrewRadius + 0.03f))
                return false;
        for (Vector2 s : level.SlotPositions(me))
            for (size_t h = 0; h < level.holes.size(); ++h) {
                const float d = Distance(s, level.holes[h]);
                // Build aimed one slot exactly at this hole, so only rounding error separates
                // them. Another slot of the stick that comes near the same hole is still refused
                // below.
                if (static_cast<int>(h) == sharedHole && d < 0.01f) continue;
                // CheckLevelDescription refuses an empty slot within kSnapDistance of a hole; the
                // extra 0.08 keeps clear of that limit.
                if (d < kSnapDistance + 0.08f) return false;
            }
        return true;
    }

    bool AddScrews(LevelDescription& level, size_t i, int sharedHole, int sharedSlot) {
        const auto slots = level.SlotPositions(i);
        std::vector<int> order(slots.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        std::shuffle(order.begin(), order.end(), rng);
        // A maximum of 2 gives Pick(1), so 2 screws; a maximum of 3 gives Pick(2), so 2 or 3. A
        // shared screw counts towards the number.
        const int want = 2 + Pick(std::max(1, target.maxScrewsPerStick - 1));
        level.sticks[i].holes.assign(slots.size(), std::nullopt);
        int pinned = 0;
        if (sharedHole >= 0) {
            level.sticks[i].holes[sharedSlot] = sharedHole;
            ++pinned;
        }
        std::vector<Vector2> chosen;
        std::vector<int> chosenSlots;
        for (int k : order) {
            if (pinned + static_cast<int>(chosen.size()) >= want) break;
            if (k == sharedSlot) continue;
            const Vector2 p = slots[k];
            if (!OnPlate(p, kMargin + 0.05f)) continue;
            bool ok = true;
            // Stick i is the last one so far, so this looks at the earlier sticks: a new screw
            // must not go through their material.
            for (size_t j = 0; j < i && ok; ++j)
                if (InMaterial(level, j, p, kScrewRadius + 0.03f)) ok = false;
            for (Vector2 h : level.holes) ok = ok && Distance(h, p) >= kHoleGap;
            for (Vector2 c : chosen) ok = ok && Distance(c, p) >= kHoleGap;
            // Nor may the new hole come within reach of an earlier stick's slot, which was left
            // empty and would then have to name it.
            for (size_t j = 0; j < i && ok; ++j)
                for (Vector2 s : level.SlotPositions(j))
                    if (Distance(s, p) < kSnapDistance + 0.08f) ok = false;
            if (!ok) continue;
            chosen.push_back(p);
            chosenSlots.push_back(k);
        }
        // Fewer than two screws fails the stick. Holes, screws and sharers are untouched up to
        // here, so Build can undo the try by removing the stick alone.
        if (pinned + chosen.size() < 2) return false;
        for (size_t n = 0; n < chosen.size(); ++n) {
            // The new hole's number is the current size of the list, so the hole itself must be
            // added after the two uses of it.
            level.sticks[i].holes[chosenSlots[n]] = static_cast<int>(level.holes.size());
            level.screws.push_back(static_cast<int>(level.holes.size()));
            level.holes.push_back(chosen[n]);
            sharers.push_back(1);
        }
        if (sharedHole >= 0) ++sharers[sharedHole];
        return true;
    }

    // A screwed hole of an earlier stick that the next stick may also pass through.
    int ShareableHole(const LevelDescription& level, int& sharedLeft, bool& tripleLeft) {
        std::vector<int> options;
        for (int h : level.screws) {
            // A hole goes from one stick to two while the quota of shared screws lasts, and from
            // two to three at most once. A screw through three sticks is not offered again.
            const int through = sharers[h];
            if ((through == 1 && sharedLeft > 0) || (through == 2 && tripleLeft)) options.push_back(h);
        }
        if (options.empty()) return -1;
        return options[Pick(static_cast<int>(options.size()))];
    }

    bool AddHoles(LevelDescription& level) {
        // A point inside one of a stick's own holes is still within its outline, so it is refused
        // too.
        const auto clearlyFree = [&](Vector2 p) {
            for (size_t j = 0; j < level.sticks.size(); ++j) {
                const auto outline = level.Outline(j);
                if (engine::geometry::ContainsPoint(outline, p) ||
                    engine::geometry::DistanceToEdges(outline, p) < kFreeClearance)
                    return false;
            }
            return true;
        };
        const auto apart = [&](Vector2 p) {
            for (Vector2 h : level.holes)
                if (Distance(h, p) < kHoleGap + 0.04f) return false;
            return true;
        };
        // Free holes first, then locked ones, all plainly clear of every stick.
        const int open = target.freeHoles + target.lockedHoles;
        // The 600 tries are a budget for all the open holes together, not for each; the covered
        // holes below have their own.
        for (int n = 0, tries = 0; n < open; ++tries) {
            if (tries > 600) return false;
            const Vector2 p{Snap(Uniform(-1.45f, 1.45f)), Snap(Uniform(-2.35f, 2.35f))};
            if (!apart(p) || !clearlyFree(p)) continue;
            if (n >= target.freeHoles) level.locked.push_back(static_cast<int>(level.holes.size()));
            level.holes.push_back(p);
            ++n;
        }
        // Covered holes: deep under one stick's material and plainly clear of, or deep under, the rest.
        for (int n = 0, tries = 0; n < target.coveredHoles; ++tries) {
            if (tries > 600) return false;
            const size_t j = static_cast<size_t>(Pick(static_cast<int>(level.sticks.size())));
            const Vector2 p{Snap(level.sticks[j].position.x + Uniform(-0.9f, 0.9f)),
                            Snap(level.sticks[j].position.y + Uniform(-0.9f, 0.9f))};
            if (!OnPlate(p, kMargin + 0.1f) || !apart(p) || Depth(level, j, p) < kCoveredDepth) continue;
            bool plain = true;
            for (size_t k = 0; k < level.sticks.size() && plain; ++k) {
                if (k == j) continue;
                const float depth = Depth(level, k, p);
                // Another stick may hide the hole as well, but only as fully as the first.
                // Anything between deep under and well clear would leave the hole half showing.
                if (depth >= kCoveredDepth) continue;
                const auto outline = level.Outline(k);
                if (engine::geometry::ContainsPoint(outline, p) ||
                    engine::geometry::DistanceToEdges(outline, p) < kFreeClearance)
                    plain = false;
            }
            // This includes stick j itself: an empty hole in reach of any slot would break the
            // description check.
            for (size_t k = 0; k < level.sticks.size() && plain; ++k)
                for (Vector2 s : level.SlotPositions(k))
                    if (Distance(s, p) < kSnapDistance + 0.08f) plain = false;
            if (!plain) continue;
            level.holes.push_back(p);
            ++n;
        }
        return true;
    }

    bool Build(LevelDescription& level) {
        std::vector<std::string> colours = StickColourNames();
        std::shuffle(colours.begin(), colours.end(), rng);
        centre = {Uniform(-0.2f, 0.2f), Uniform(-0.2f, 0.4f)};
        firstSpoke = Uniform(0, 2 * std::numbers::pi_v<float>);
        tangent = Pick(2) == 1;
        rowTilt = static_cast<float>(Pick(3)) * 10;
        const std::vector<std::string> plan = ShapePlan();
        int sharedLeft = target.sharedScrews;
        bool tripleLeft = target.tripleScrew;
        for (int i = 0; i < target.sticks; ++i) {
            bool placed = false;
            for (int tries = 0; tries < 120 && !placed; ++tries) {
                StickDescription s;
                s.shape = plan[i];
                // CheckLevelDescription refuses two sticks of one colour. The shuffled list gives
                // each stick its own as long as there are no more sticks than colours.
                s.colour = colours[i % colours.size()];
                Place(level, i, tries, s);
                const auto* shape = engine::geometry::StickShapes::Find(s.shape);
                int sharedHole = -1, sharedSlot = -1;
                // Two tries in three look for a screw to share; the third keeps the template's own
                // place. The quota is thus an upper bound, and a board that ends up with fewer
                // shared screws is kept.
                if (i > 0 && tries % 3 != 2) sharedHole = ShareableHole(level, sharedLeft, tripleLeft);
                if (sharedHole >= 0) {
                    sharedSlot = Pick(static_cast<int>(shape->holeSlots.size()));
                    // Replaces the template's position but keeps its rotation, so that the chosen
                    // slot lands on the hole. A slot at (0.5, 0) turned by 90 degrees lies at (0,
                    // 0.5), so for a hole at (1, 1) the stick goes to (1, 0.5).
                    s.position = level.holes[sharedHole] - Rotated(shape->holeSlots[sharedSlot], s.rotation);
                }
                level.sticks.push_back(s);
                const size_t me = level.sticks.size() - 1;
                placed = Fits(level, me, sharedHole) && AddScrews(level, me, sharedHole, sharedSlot);
                if (!placed) {
                    level.sticks.pop_back();
                    continue;
                }
                if (sharedHole >= 0) {
                    // AddScrews has already counted this stick. Reaching 3 uses up the triple and
                    // leaves sharedLeft alone, since the same screw was charged to it when it
                    // reached 2.
                    if (sharers[sharedHole] == 3)
                        tripleLeft = false;
                    else
                        --sharedLeft;
                }
            }
            // Earlier sticks are not moved to make room: one stick without a place gives up the
            // board, and GenerateStage starts another.
            if (!placed) {
                ++sticksFailed;
                return false;
            }
        }
        if (AddHoles(level)) return true;
        ++holesFailed;
        return false;
    }
};

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace

const char* TemplateName(LayoutTemplate layout) {
    switch (layout) {
        case LayoutTemplate::Mirror:
            return "mirror";
        case LayoutTemplate::Radial:
            return "radial";
        case LayoutTemplate::Stacked:
            return "stacked";
        case LayoutTemplate::Uniform:
            break;
    }
    return "uniform";
}

double CurveWinRate(int number, LevelRole role) {
    // A steady fall from level 11 to the end of the list and beyond it; every fifth level is
    // harder than its neighbours and every tenth a spike.
    const double t = Clamp01((number - 11) / 189.0);
    // 0.9 up to level 11 and 0.4 from level 200 on, so a spike at level 200 asks for 0.4 - 0.24 =
    // 0.16.
    const double base = 0.9 - 0.5 * t;
    switch (role) {
        case LevelRole::Hard:
            return base - 0.13;
        case LevelRole::Spike:
            return base - 0.24;
        case LevelRole::Boss:
            return base - 0.2;
        case LevelRole::Challenge:
            return base - 0.1;
        case LevelRole::Normal:
            break;
    }
    return base;
}

StageTarget CurveTarget(int number, LevelRole role) {
    StageTarget t;
    const int n = std::max(1, number);
    const double along = Clamp01((n - 11) / 189.0);
    // The factor is just under 4 so that the end of the curve gives 3 + 3 = 6 and not 7. The steps
    // come at levels 59, 106 and 154, before the role adds its own.
    t.sticks = 3 + static_cast<int>(3.99 * along);
    if (role == LevelRole::Hard || role == LevelRole::Spike || role == LevelRole::Challenge) t.sticks += 1;
    if (role == LevelRole::Boss) t.sticks += 2;
    // Each colour may be used once and there are ten, so a bigger board could not pass the
    // description check.
    t.sticks = std::min(t.sticks, 10);
    t.maxScrewsPerStick = n < 16 ? 2 : 3;
    for (const ShapeDebut& d : kDebuts)
        if (d.level <= n) t.shapes.push_back(d.shape);
    // The newest shape is in every level for a while after its debut; later a mix: one of the
    // three newest and planks for the rest of the quota.
    const ShapeDebut* newest = nullptr;
    for (const ShapeDebut& d : kDebuts)
        if (d.level <= n) newest = &d;
    // The level of the debut and the three after it: a shape that debuts at 18 is required up to
    // level 21.
    if (newest && n - newest->level < 4 && newest->level > 1) {
        t.mustHave.push_back(newest->shape);
    } else if (t.shapes.size() > 3) {
        // Level 22 has six shapes and 22 % 3 = 1, so it takes index 6 - 1 - 1 = 4, the Circle.
        t.mustHave.push_back(t.shapes[t.shapes.size() - 1 - static_cast<size_t>(n % 3)]);
    }
    t.mustHave.push_back(kPlanks[n % 3]);
    static const LayoutTemplate kCycle[] = {LayoutTemplate::Uniform, LayoutTemplate::Mirror,
                                            LayoutTemplate::Stacked, LayoutTemplate::Radial};
    t.layout = kCycle[n % 4];
    if (t.layout == LayoutTemplate::Radial && t.sticks < 3) t.layout = LayoutTemplate::Uniform;
    t.freeHoles = along < 0.25 ? 4 : along < 0.6 ? 3 : 2;
    t.coveredHoles = n < 13 ? 0 : 1 + static_cast<int>(2.99 * along);
    // The n % 4 that picks the template also caps the locked holes: Uniform levels have none and
    // Mirror levels at most one.
    t.lockedHoles = n < 12 ? 0 : std::min(1 + static_cast<int>(2.99 * along), n % 4);
    t.sharedScrews = n < 15 ? 0 : 1 + static_cast<int>(2.0 * along);
    t.tripleScrew = along > 0.45 && n % 3 == 0;
    // A board that can be cleared in fewer moves than it has sticks is dropped as off the curve.
    t.minOptimum = t.sticks;
    t.minSlack = n <= 30 && role == LevelRole::Normal ? 2 : 1;
    t.maxSlack = 10;
    t.winRate = CurveWinRate(n, role);
    return t;
}

int ChooseLimit(const PlayerPopulation& players, int optimum, const StageTarget& target) {
    int best = optimum + target.minSlack;
    // Larger than any difference between two rates from 0 to 1, so the first limit is always
    // taken. Later ones must be better by more than 1e-9, so a tie goes to the tighter limit.
    double bestError = 2;
    for (int limit = optimum + target.minSlack; limit <= optimum + target.maxSlack; ++limit) {
        const double error = std::abs(players.WinRate(limit) - target.winRate);
        if (error < bestError - 1e-9) {
            best = limit;
            bestError = error;
        }
    }
    return best;
}

GeneratedStage GenerateStage(const StageTarget& target, const std::string& name,
                             const GeneratorOptions& options) {
    // The engine's sequence is fixed by the standard, but the distributions and std::shuffle are
    // not, so a seed may give other boards with another standard library.
    std::mt19937_64 rng(options.seed);
    struct Candidate {
        GeneratedStage stage;
        double error = 0;
    };
    std::vector<Candidate> found;
    int sticksFailed = 0, holesFailed = 0, refused = 0, unreadable = 0, unsolved = 0, offCurve = 0,
        rejected = 0;
    int attempt = 1;
    for (; attempt <= options.maxAttempts && static_cast<int>(found.size()) < target.candidates; ++attempt) {
        LevelDescription level;
        level.file = name;
        Layout layout{rng, target, {}, 0, false, 0, {}, 0, 0};
        if (!layout.Build(level)) {
            sticksFailed += layout.sticksFailed;
            holesFailed += layout.holesFailed;
            continue;
        }
        try {
            CheckLevelDescription(level);
            if (!ReadabilityProblems(level).empty()) {
                ++unreadable;
                continue;
            }
            const BoardModel model(level);
            // The cap bounds the time spent on one board; a board without a solution within it is
            // counted as unsolved and dropped.
            Solution solution = Solve(model, {.maxStates = 120'000});
            if (!solution.solved) {
                ++unsolved;
                continue;
            }
            const int optimum = static_cast<int>(solution.moves.size());
            if (optimum < target.minOptimum || optimum > target.maxOptimum) {
                ++offCurve;
                continue;
            }
            // Each board is played with the same player seed, so candidates are compared under
            // like conditions.
            const PlayerPopulation players = SimulatePlayers(model, kSimulatedPlays, options.playerSeed);
            level.moveCount = ChooseLimit(players, optimum, target);
            Candidate c;
            c.stage.winRate = players.WinRate(level.moveCount);
            c.error = std::abs(c.stage.winRate - target.winRate);
            c.stage.level = std::move(level);
            c.stage.solution = std::move(solution);
            c.stage.attempts = attempt;
            found.push_back(std::move(c));
            // A board within tolerance ends the search early, but only once three candidates
            // exist, so that accept has others to fall back on.
            if (found.back().error <= target.tolerance && found.size() >= 3) break;
        } catch (const DescriptionError&) {
            ++refused;
        }
    }
    // Stable, so that boards with equal error stay in the order they were found and the choice is
    // repeatable.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.error < b.error; });
    // accept is asked from the best board down and stops at the first yes, which keeps its calls
    // few. If it refuses them all, the search is not resumed and the call throws.
    for (Candidate& c : found) {
        if (options.accept && !options.accept(c.stage.level, c.stage.solution)) {
            ++rejected;
            continue;
        }
        c.stage.attempts = attempt;
        return std::move(c.stage);
    }
    // The counts show which step turned boards away, and so which part of the target to ease.
    throw std::runtime_error(
        name + ": no board fits the curve in " + std::to_string(attempt - 1) +
        " attempts (sticks did not fit " + std::to_string(sticksFailed) + ", holes did not fit " +
        std::to_string(holesFailed) + ", refused " + std::to_string(refused) + ", unreadable " +
        std::to_string(unreadable) + ", unsolved " + std::to_string(unsolved) + ", off the curve " +
        std::to_string(offCurve) + ", failed in the game " + std::to_string(rejected) + ")");
}

}  // namespace levels
