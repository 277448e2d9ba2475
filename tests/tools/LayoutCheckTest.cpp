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

class LayoutCheck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const layout::ScreenShape& shape : layout::kScreenShapes)
            screens.push_back(layout::MeasureHud(kContent, "generated/level_013", shape));
    }
    static void TearDownTestSuite() { screens.clear(); }
    static levels::LevelDescription Stage(const char* name) {
        return levels::LoadLevelDescription(kContent + "/levels/" + name + ".json");
    }
    static std::vector<std::string> Check(const levels::LevelDescription& level) {
        std::vector<std::string> all;
        for (const layout::HudLayout& screen : screens)
            for (const std::string& p : layout::CheckStageLayout(level, screen)) all.push_back(p);
        return all;
    }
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
    for (levels::StickDescription& s : level.sticks) s.position = s.position + by;
    return level;
}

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
        ASSERT_FALSE(up.empty());
        EXPECT_TRUE(Mentions(up, "Hole ", "under Canvas/")) << up.front();
        const std::vector<std::string> down = Check(Moved(level, {0, -0.9f}));
        EXPECT_TRUE(Mentions(down, "", "under Canvas/BoosterMenu/")) << (down.empty() ? "" : down.front());
        EXPECT_TRUE(Mentions(Check(Moved(level, {1.5f, 0})), "Stick ", "is off the screen"));
    }
}

TEST_F(LayoutCheck, ALockedHoleNearTheBoosterBarHasItsPriceTagAboveAndOneAtTheEdgeFails) {
    levels::LevelDescription level = Stage("level_013");
    level.sticks.clear();
    level.screws.clear();
    level.locked = {0};
    // Low on the board: under the lock the tag would reach the booster bar; it goes over the lock.
    level.holes = {{0.1f, -2.33f}};
    EXPECT_TRUE(Check(level).empty());
    const float bottom = -screens.front().fit.boardSize.y / 2;
    EXPECT_GT(PriceTagRise(-2.33f, 0.27f, 0.12f, bottom, 0.05f), 0);
    EXPECT_LT(PriceTagRise(-1.0f, 0.27f, 0.12f, bottom, 0.05f), 0) << "elsewhere it hangs under the lock";

    // At the screen's side on the reference phone: the lock is on screen, its wider tag is not.
    const layout::HudLayout& reference = screens.front();
    const board::BoardFrame frame = board::FitBoard(reference.fit, 1080, 1920);
    const float edge = -540 / frame.pixelsPerUnit;
    level.holes = {{edge + reference.lockRadius + 0.02f, 0}};
    const std::vector<std::string> problems = layout::CheckStageLayout(level, reference);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("9:16: Hole 0"), std::string::npos) << problems.front();
    EXPECT_NE(problems.front().find("its price tag is off the screen"), std::string::npos)
        << problems.front();
}

}  // namespace
