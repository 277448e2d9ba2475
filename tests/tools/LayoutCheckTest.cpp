// The validator's layout check: the level's display measured in the game's main scene on each phone
// shape, and shipped stages projected as the camera fit places them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/HoleLockViews.h"
#include "tools/levels/LevelDescription.h"
#include "tools/validate/LayoutCheck.h"

namespace {

const std::string kContent = std::string(SCREW_SOURCE_DIR) + "/content";

// Measures the display once for the whole suite and shares the result, since each measurement runs
// the game's main scene. The tests only read screens.
class LayoutCheck : public ::testing::Test {
  protected:
    // The layouts keep the order of kScreenShapes. The last test relies on that when it takes the
    // front one as the 9:16 reference phone.
    static void SetUpTestSuite() {
        for (const layout::ScreenShape& shape : layout::kScreenShapes)
            screens.push_back(layout::MeasureHud(kContent, "generated/level_013", shape));
    }
    // Without this a repeated run of the suite in one process would add a second set of layouts to
    // the first.
    static void TearDownTestSuite() { screens.clear(); }
    static levels::LevelDescription Stage(const char* name) {
        return levels::LoadLevelDescription(kContent + "/levels/" + name + ".json");
    }
    // Joins the problems of all screen shapes into one list, so an empty result means the stage
    // fits on every one of them.
    static std::vector<std::string> Check(const levels::LevelDescription& level) {
        std::vector<std::string> all;
        for (const layout::HudLayout& screen : screens)
            for (const std::string& p : layout::CheckStageLayout(level, screen)) all.push_back(p);
        return all;
    }
    // Both texts must be in the same message. An empty text is found in any string, so passing ""
    // drops that condition.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& a,
                         const std::string& b) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
        });
    }
    static inline std::vector<layout::HudLayout> screens;
};

// The whole board moved by `by` board units.
levels::LevelDescription Moved(levels::LevelDescription level, engine::Vector2 by) {
    for (engine::Vector2& h : level.holes) h = h + by;
    // Sticks move by the same amount as the holes, so the screws and stick holes still line up and
    // the shift is the one thing that changes.
    for (levels::StickDescription& s : level.sticks) s.position = s.position + by;
    return level;
}

// The path must match in full; a drawn child doesn't count for its parent.
bool Drawn(const layout::HudLayout& screen, const std::string& path) {
    return std::any_of(screen.rects.begin(), screen.rects.end(),
                       [&](const layout::HudRect& r) { return r.path == path; });
}

TEST_F(LayoutCheck, TheFullDisplayIsMeasuredOnEveryShape) {
    for (const layout::HudLayout& screen : screens) {
        SCOPED_TRACE(screen.shape.name);
        EXPECT_TRUE(Drawn(screen, "Canvas/Hud/Display/TopArea/Bar"));
        EXPECT_TRUE(Drawn(screen, "Canvas/MoneyDisplay/Counter"));
        EXPECT_TRUE(Drawn(screen, "Canvas/Counts/Panel")) << "the moves panel";
        EXPECT_TRUE(Drawn(screen, "Canvas/BoosterMenu/Bar/Stick")) << "both boosters";
        EXPECT_NEAR(screen.holeRadius, 0.18f, 0.01f);
        EXPECT_GT(screen.lockRadius, screen.holeRadius);
        EXPECT_EQ(screen.canvasScale, 1.0f) << "a 1080-wide phone keeps the reference's canvas";
    }
}

TEST_F(LayoutCheck, ShippedStagesFitAndTheSameStagesMovedUnderTheDisplayDoNot) {
    for (const char* name : {"level_010", "level_013", "level_050_2"}) {
        SCOPED_TRACE(name);
        const levels::LevelDescription level = Stage(name);
        EXPECT_TRUE(Check(level).empty());

        const std::vector<std::string> up = Check(Moved(level, {0, 0.9f}));
        // Stops the test here when nothing was reported, because the next check's failure message
        // reads up.front().
        ASSERT_FALSE(up.empty());
        EXPECT_TRUE(Mentions(up, "Hole ", "under Canvas/")) << up.front();
        const std::vector<std::string> down = Check(Moved(level, {0, -0.9f}));
        // The empty first text accepts a hole or a stick, as long as it is under the booster menu.
        // The message tests for an empty list because this check, unlike the one above, is reached
        // with one.
        EXPECT_TRUE(Mentions(down, "", "under Canvas/BoosterMenu/")) << (down.empty() ? "" : down.front());
        EXPECT_TRUE(Mentions(Check(Moved(level, {1.5f, 0})), "Stick ", "is off the screen"));
    }
}

// What a tag placed at `offsets` covers: the other holes' circles and the tags placed before it.
std::vector<std::string> Covered(const std::vector<PriceTagHole>& holes,
                                 const std::vector<engine::Vector2>& offsets, engine::Vector2 half) {
    std::vector<std::string> covered;
    // Turns a centre and half sizes into a Rect, which starts at its lowest corner. A lock at (0,
    // 0) with offset (0, -0.27) and half size (0.266, 0.113) gives x from -0.266 to 0.266 and y
    // from -0.383 to -0.157.
    auto tagOf = [&](size_t i) {
        const engine::Vector2 c = holes[i].at + offsets[i];
        return engine::Rect{c.x - half.x, c.y - half.y, half.x * 2, half.y * 2};
    };
    for (size_t i = 0; i < holes.size(); ++i) {
        // A free hole has no tag of its own but still counts as an obstacle in the inner loop.
        if (!holes[i].locked) continue;
        const engine::Rect tag = tagOf(i);
        for (size_t j = 0; j < holes.size(); ++j) {
            // A tag may lie over its own lock: hanging 0.27 below, its top edge is 0.157 from the
            // centre, inside the lock's radius of 0.21.
            if (j == i) continue;
            const engine::Vector2 p = holes[j].at;
            // The point of the tag nearest to the hole's centre. If it is closer than the radius
            // the circle is partly covered; just touching is allowed.
            const float nx = std::clamp(p.x, tag.xMin(), tag.xMax()),
                        ny = std::clamp(p.y, tag.yMin(), tag.yMax());
            if ((p.x - nx) * (p.x - nx) + (p.y - ny) * (p.y - ny) < holes[j].radius * holes[j].radius)
                covered.push_back("tag " + std::to_string(i) + " over hole " + std::to_string(j));
            // Taking only earlier tags reports each overlapping pair once.
            if (j < i && holes[j].locked && tag.Overlaps(tagOf(j)))
                covered.push_back("tag " + std::to_string(i) + " over tag " + std::to_string(j));
        }
    }
    return covered;
}

TEST(PriceTags, EachGoesWhereItCoversNoHoleAndNoOtherTag) {
    // The 9:16 phone's tag on a board of the game's size.
    const PriceTagLook look{{0.266f, 0.113f}, 0.27f, {-1.8f, -2.72f, 3.6f, 5.44f}, 0.05f};
    // Offsets run from the lock's centre to the tag's centre, with y pointing up.
    const engine::Vector2 under{0, -0.27f}, over{0, 0.27f};
    auto lock = [](float x, float y) { return PriceTagHole{{x, y}, 0.21f, true}; };
    auto hole = [](float x, float y) { return PriceTagHole{{x, y}, 0.18f, false}; };
    struct Case {
        const char* what;
        std::vector<PriceTagHole> holes;
        engine::Vector2 first;  // where the first hole's tag goes; {9, 9}: anywhere clear
    };
    // The offsets follow from the look. Near the booster bar a tag under y = -2.33 would reach
    // down to -2.713, past the limit of -2.72 + 0.05 = -2.67, so it goes over. Beside a lock the
    // offset is 0.27 - 0.113 + 0.266 = 0.423, which keeps the same gap to the lock's centre. The
    // slide of 0.133 is half of the tag's half width: from x = -1.37 the left edge comes to
    // -1.769, still inside -1.8.
    const Case cases[] = {
        {"alone it hangs under its lock", {lock(0, 0)}, under},
        {"a hole below and to the side: over the lock", {lock(-0.72f, -0.52f), hole(-1.07f, -0.78f)}, over},
        {"near the booster bar: over the lock", {lock(0.1f, -2.33f)}, over},
        {"near the top bar with holes under it: beside",
         {lock(-0.99f, 2.32f), hole(-0.7f, 2.06f), hole(-1.29f, 1.91f)},
         {-0.423f, 0}},
        {"at the board's side with holes over and under: slid along, clear of the side",
         {lock(-1.37f, -1.39f), hole(-1.0f, -1.77f), hole(-1.05f, -0.87f), hole(-0.58f, -1.3f)},
         {-0.133f, -0.27f}},
        {"two locks side by side: one under, one over", {lock(1.0f, 2.1f), lock(1.45f, 2.1f)}, under},
        // Both low on the board: the upper one going straight over its lock would leave the other
        // no clear place, so the choice is made for both together.
        {"two locks at the booster bar between holes",
         {lock(0.35f, -2.33f), lock(-0.12f, -2.34f), hole(-0.61f, -2.25f), hole(1.09f, -2.25f),
          hole(0.3224f, -1.6386f), hole(1.03f, -1.72f)},
         {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<engine::Vector2> offsets = PlacePriceTags(c.holes, look);
        // There is one offset per hole, locked or not, in the order given; the lookups below
        // depend on it.
        ASSERT_EQ(offsets.size(), c.holes.size());
        EXPECT_EQ(Covered(c.holes, offsets, look.halfSize), std::vector<std::string>{});
        for (size_t i = 0; i < c.holes.size(); ++i) {
            if (!c.holes[i].locked) continue;
            const engine::Vector2 t = c.holes[i].at + offsets[i];
            EXPECT_GE(t.x - look.halfSize.x, look.board.xMin()) << "tag " << i;
            EXPECT_LE(t.x + look.halfSize.x, look.board.xMax()) << "tag " << i;
            // The margin applies at the top and bottom, while at the sides a tag may go right up
            // to the board's edge.
            EXPECT_GE(t.y - look.halfSize.y, look.board.yMin() + look.edgeMargin) << "tag " << i;
            EXPECT_LE(t.y + look.halfSize.y, look.board.yMax() - look.edgeMargin) << "tag " << i;
        }
        if (c.first.x != 9) {
            EXPECT_NEAR(offsets[0].x, c.first.x, 1e-3f);
            EXPECT_NEAR(offsets[0].y, c.first.y, 1e-3f);
        }
        // The same board listed the other way round places every tag the same.
        const std::vector<PriceTagHole> reversed(c.holes.rbegin(), c.holes.rend());
        const std::vector<engine::Vector2> back = PlacePriceTags(reversed, look);
        for (size_t i = 0; i < c.holes.size(); ++i) {
            // Hole i is at size - 1 - i in the reversed list: with three holes, 0 becomes 2. The
            // comparison is exact, so even a rounding difference caused by the order of the list
            // fails.
            EXPECT_EQ(back[c.holes.size() - 1 - i].x, offsets[i].x);
            EXPECT_EQ(back[c.holes.size() - 1 - i].y, offsets[i].y);
        }
    }
}

TEST_F(LayoutCheck, ATagOverAHoleOrAnotherTagIsNamedAndOneAtTheScreensSideGoesInward) {
    levels::LevelDescription level = Stage("level_013");
    // Sticks and screws refer to holes by index and would point at the wrong ones once the holes
    // are replaced below.
    level.sticks.clear();
    level.screws.clear();
    // Two locks on one spot: no place is clear for either tag, and the check names both faults.
    level.holes = {{0.5f, 0.4f}, {0.5f, 0.4f}, {-1, -1}};
    level.locked = {0, 1};
    const std::vector<std::string> both = layout::CheckStageLayout(level, screens.front());
    EXPECT_TRUE(
        Mentions(both, "9:16: Hole 1 at (0.50, 0.40): its price tag", "covers Hole 0 at (0.50, 0.40)"))
        << testing::PrintToString(both);
    EXPECT_TRUE(Mentions(both, "9:16: Hole 1 at (0.50, 0.40): its price tag",
                         "covers the price tag of Hole 0 at (0.50, 0.40)"))
        << testing::PrintToString(both);
    // The empty first text makes this search all messages for hole 2.
    EXPECT_FALSE(Mentions(both, "", "Hole 2")) << "the free hole is clear";

    // At the screen's side on the reference phone, off the board: under or over its lock the wider
    // tag would leave the screen; it goes beside the lock, inward.
    const layout::HudLayout& reference = screens.front();
    const board::BoardFrame frame = board::FitBoard(reference.fit, 1080, 1920);
    // Puts the lock 0.02 units inside the left edge, with x = 0 at the middle of the 1080 pixels.
    // At 300 pixels per unit and a lock radius of 0.21 that would be -1.8 + 0.21 + 0.02 = -1.57,
    // where a centred tag 0.266 to each side would reach -1.836, off the screen.
    level.holes = {{-540 / frame.pixelsPerUnit + reference.lockRadius + 0.02f, 0}};
    // The list must shrink along with the holes, as index 1 no longer exists.
    level.locked = {0};
    // Comparing with an empty list, rather than asking whether it is empty, prints the problems
    // when the check fails.
    EXPECT_EQ(layout::CheckStageLayout(level, reference), std::vector<std::string>{});
}

}  // namespace
