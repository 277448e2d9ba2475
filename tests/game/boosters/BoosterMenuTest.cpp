// The booster bar under the board: which buttons a level shows, stock or price, and the bar in
// step with booster use and the level.

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace booster_test {
namespace {

// Runs the game from a saved record per case and checks what the booster bar shows. A test starts
// on a record, clicks buttons or sends level events, lets frames pass and then reads which objects
// are active, what their labels say or where they lie. Frames must run between an action and its
// check, because the bar is read as the running systems left it. Pixel boxes have a further
// condition: the canvases must have been laid out first.
class BoosterMenu : public BoosterGame {
  protected:
    std::string Label(const std::string& path) {
        return Object(path)->GetComponent<engine::ui::Text>()->text;
    }
    // Where an object is laid out on the screen, in pixels.
    engine::Rect ScreenBox(const std::string& path) {
        engine::GameObject* object = Object(path);
        // A fatal assertion cannot be used in a function that returns a value, so a missing object
        // is noted as a failure and an empty box is returned before anything is dereferenced.
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        const auto& rt = *object->GetComponent<engine::ui::RectTransform>();
        const float s = object->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
        const engine::Rect r = rt.rect();
        // Two opposite corners go through the canvas transform and the scale. The min and abs
        // below then give a box of positive size whichever way the axes run: corners (300, 200)
        // and (100, 500) become x 100, y 200, width 200, height 300.
        const engine::Vector2 a = rt.localToCanvas().Apply({r.x, r.y}) * s;
        const engine::Vector2 b = rt.localToCanvas().Apply({r.xMax(), r.yMax()}) * s;
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

TEST_F(BoosterMenu, EachButtonFromItsLevelOnWithItsStockOrItsPrice) {
    struct Case {
        int level, screwStock, stickStock;
        bool screw, stick;
        const char *screwLabel, *stickLabel;  // the count, or the price when the stock is empty
    };
    // Level 3 hides both buttons although both have stock, and level 4 brings the screw alone. The
    // two level 5 cases swap which booster has run out, so each price, 30 and 45, is seen beside
    // the other's count. Money is 0 throughout, so a price is shown even when it cannot be paid.
    for (const Case& c : {Case{3, 1, 1, false, false, "", ""}, Case{4, 2, 0, true, false, "2", ""},
                          Case{5, 0, 3, true, true, "30", "3"}, Case{5, 1, 0, true, true, "1", "45"}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        Start(Record(c.level, 0, c.screwStock, c.stickStock));
        EXPECT_EQ(Shown("Canvas/BoosterMenu/Bar/Screw"), c.screw);
        EXPECT_EQ(Shown("Canvas/BoosterMenu/Bar/Stick"), c.stick);
        // Labels are compared only for a button that should be shown; the empty strings in the
        // table are never used.
        if (c.screw) {
            const bool stock = c.screwStock > 0;
            EXPECT_EQ(Shown("Canvas/BoosterMenu/Bar/Screw/Count"), stock);
            EXPECT_EQ(Shown("Canvas/BoosterMenu/Bar/Screw/Price"), !stock);
            EXPECT_EQ(Label(stock ? "Canvas/BoosterMenu/Bar/Screw/Count/Text"
                                  : "Canvas/BoosterMenu/Bar/Screw/Price/Text"),
                      c.screwLabel);
        }
        if (c.stick) {
            const bool stock = c.stickStock > 0;
            EXPECT_EQ(Shown("Canvas/BoosterMenu/Bar/Stick/Count"), stock);
            EXPECT_EQ(Label(stock ? "Canvas/BoosterMenu/Bar/Stick/Count/Text"
                                  : "Canvas/BoosterMenu/Bar/Stick/Price/Text"),
                      c.stickLabel);
        }
        // Ends this game before the next case. Otherwise Start would build the new harness while
        // the old one was still alive, as the assignment frees the old one last.
        harness.reset();
    }
}

TEST_F(BoosterMenu, TheBarGivesWayWhileABoosterIsAimedAndWhenTheLevelEndsOrPauses) {
    Start(Record(5, 100, 1, 1));
    ASSERT_TRUE(Shown("Canvas/BoosterMenu/Bar"));
    PressStickButton();
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/Bar"));
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/StickInUse")) << "the in-use indicator";
    Press("Canvas/BoosterMenu/StickInUse/Panel/Cancel");
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar"));
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/StickInUse"));

    // The pause hides the bar and the close event brings it back, so the level end that follows is
    // tested from a visible bar and not from one already hidden.
    Zelvo::Ecs::EventSystem::SendEvent(world(), LevelPauseEvent{});
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/Bar"));
    Zelvo::Ecs::EventSystem::SendEvent(world(), CloseMoveFailUIEvent{});
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar"));
    Zelvo::Ecs::EventSystem::SendEvent(world(), BeforeLevelEndEvent{});
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/Bar"));
}

TEST_F(BoosterMenu, AnArmedBoostersPanelFitsItsMessageAndStaysClearOfTheChallengesButton) {
    Start(Record(5, 100, 1, 1));
    const std::string challenges = "ChallengeScreens/ChallengeMenu/OpenButton";
    ASSERT_TRUE(Shown(challenges));
    for (const char* booster : {"Screw", "Stick"}) {
        SCOPED_TRACE(booster);
        Press(std::string("Canvas/BoosterMenu/Bar/") + booster);
        Frames(2);
        std::vector<engine::ui::UiTreeEntry> drawn;  // lays the canvases out as a drawn frame does
        // The collected entries are not read. The call is needed for the layout it leaves behind,
        // which makes the boxes below pixels of a 1080 by 1920 screen.
        engine::ui::UiTree::Collect(1080, 1920, drawn);
        const std::string panel = std::string("Canvas/BoosterMenu/") + booster + "InUse/Panel";
        ASSERT_TRUE(Shown(panel));
        // The preferred size is in canvas units, so it is scaled to the same pixels as ScreenBox:
        // at a factor of 0.5, a text 400 wide needs 200.
        const engine::Vector2 needs =
            Object(panel + "/Text")->GetComponent<engine::ui::Text>()->preferredSize() *
            Object(panel)->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
        const engine::Rect text = ScreenBox(panel + "/Text");
        EXPECT_LE(needs.x, text.width);
        EXPECT_LE(needs.y, text.height);
        EXPECT_FALSE(text.Overlaps(ScreenBox(panel + "/Icon"))) << "the message over the icon";
        EXPECT_FALSE(text.Overlaps(ScreenBox(panel + "/Cancel"))) << "the message over the cancel button";
        EXPECT_FALSE(ScreenBox(panel).Overlaps(ScreenBox(challenges)))
            << "the cancel button under the challenges button";
        // Cancelling brings the bar back, which the next round needs to press the other booster's
        // button.
        Press(panel + "/Cancel");
        Frames(1);
    }
}

}  // namespace
}  // namespace booster_test
