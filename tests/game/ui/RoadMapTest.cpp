// The road map's badges and its continue button, and the moves display.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../board/BoardGameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/DelayedLevelEndSystem.h"
#include "game/flow/MoveCountComponents.h"
#include "game/ui/LevelUIObject.h"

using board_test::BoardGame;

namespace {

// Reads the badges of the road map as plain values, in the order of the grid's children.
class RoadMap : public BoardGame {
  protected:
    // A copy of what a badge shows, so a list read earlier stays as it was when the scene goes on
    // or is unloaded.
    struct Badge {
        std::string number;
        bool shown;
        bool hard;
        bool boss;
        std::string sprite;
        float scale;
    };
    // Returns an empty list when the grid is missing and skips children that are no badges, so
    // callers check the size before they index.
    std::vector<Badge> Badges() {
        std::vector<Badge> out;
        engine::GameObject* grid = Object("RoadMap/Grid");
        if (!grid) return out;
        for (const auto& child : grid->children()) {
            const LevelUIObject* b = child->GetComponent<LevelUIObject>();
            if (!b) continue;
            out.push_back({b->levelIndexText->text, b->parent->activeSelf(),
                           b->levelStateParent->activeSelf(), b->bossMark->activeSelf(),
                           b->levelBackground->sprite ? b->levelBackground->sprite->name : "",
                           child->transform()->localScale().x});
        }
        return out;
    }
};

TEST_F(RoadMap, OnLevelOneTheBadgesShowThreeTwoOneAndHideZero) {
    // The flag has to be set before Play, which reads it to decide where the game starts.
    LevelData::showRoadMap = true;
    Play(1);
    const std::vector<Badge> badges = Badges();
    ASSERT_EQ(badges.size(), 4u);
    // The badges run from high to low: the number is the player's level + 2 - index, so level 1
    // gives 3, 2, 1 and 0.
    EXPECT_EQ(badges[0].number, "3");
    EXPECT_EQ(badges[1].number, "2");
    EXPECT_EQ(badges[2].number, "1");
    // The badge for level 0 is still in the list, merely switched off, which is why the size above
    // is 4.
    EXPECT_FALSE(badges[3].shown) << "no level 0";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(badges[i].shown) << i;
    EXPECT_EQ(badges[2].sprite, "button.orange") << "current";
    EXPECT_FLOAT_EQ(badges[2].scale, 1.1f);
    EXPECT_EQ(badges[1].sprite, "button.blue") << "next";
    EXPECT_EQ(badges[0].sprite, "button.blue");
    EXPECT_FLOAT_EQ(badges[1].scale, 1.0f);
    EXPECT_TRUE(badges[1].hard) << "level 2 of the catalogue is hard";
    EXPECT_FALSE(badges[0].hard);
    EXPECT_FALSE(badges[2].hard);
    EXPECT_TRUE(badges[0].boss) << "a boss is offered when level 3 starts";
    EXPECT_FALSE(badges[1].boss);
    EXPECT_FALSE(badges[2].boss);
    EXPECT_FALSE(Object("RoadMap/RoadBack")->activeInHierarchy()) << "no road down to a level 0";
    EXPECT_TRUE(Object("RoadMap/Road")->activeInHierarchy());
}

TEST_F(RoadMap, FromLevelTwoOnTheRoadRunsDownToTheLastLevelPlayed) {
    LevelData::showRoadMap = true;
    Play(2);
    // On level 2 the last badge stands for 2 + 2 - 3 = 1, a real level, so it is shown and the
    // road leads down to it.
    ASSERT_TRUE(Badges().at(3).shown);
    EXPECT_TRUE(Object("RoadMap/RoadBack")->activeInHierarchy());
}

TEST_F(RoadMap, ContinueEndsTheSceneAtOnceIntoThePlayersLevel) {
    LevelData::showRoadMap = true;
    Play(2);
    const std::vector<Badge> badges = Badges();
    ASSERT_EQ(badges.size(), 4u);
    EXPECT_EQ(badges[3].number, "1");
    EXPECT_EQ(badges[3].sprite, "button.green") << "previous";
    Object("RoadMap/Continue")->GetComponent<engine::ui::Button>()->Click();
    // The click clears the flag at once, before any frame has run.
    EXPECT_FALSE(LevelData::showRoadMap);
    // Waits at most 30 frames. Running out of them does not fail by itself, so the scene count and
    // name are checked again below.
    FramesUntil([&] { return scenes->sceneCount() == 2 && scenes->GetSceneAt(1)->name() != "roadmap"; }, 30);
    ASSERT_EQ(scenes->sceneCount(), 2u);
    EXPECT_EQ(scenes->GetSceneAt(1)->name(), "fx_cover");
}

TEST_F(RoadMap, TheMovesDisplayShowsTheMovesLeft) {
    Play(2);  // three moves
    engine::GameObject* panel = Object("Canvas/Counts/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Object("Canvas/Counts/Panel/Moves")->activeSelf());
    EXPECT_FALSE(Object("Canvas/Counts/Panel/Time")->activeSelf());
    EXPECT_EQ(Object("Canvas/Counts/Panel/Moves/Count")->GetComponent<engine::ui::Text>()->text, "3");
    // Changes the counter behind the display's back; one frame must be enough for the text to
    // follow.
    Singleton<MoveCountComponent>()->moveCount = 2;
    Frames(1);
    EXPECT_EQ(Object("Canvas/Counts/Panel/Moves/Count")->GetComponent<engine::ui::Text>()->text, "2");
}

TEST_F(RoadMap, ATimeLimitShowsAsMinutesAndSeconds) {
    Play(1);
    StartLevel();
    // 65.5 s is one minute and 5.5 s, and the fraction is dropped: "01:05". The half second also
    // keeps the text steady while the timer runs for the two frames.
    world().Set(world().CreateEntity(), TimeCountComponent{65.5f, 0, true});
    Frames(2);
    EXPECT_TRUE(Object("Canvas/Counts/Panel/Time")->activeSelf());
    EXPECT_EQ(Object("Canvas/Counts/Panel/Time/Count")->GetComponent<engine::ui::Text>()->text, "01:05");
}

TEST_F(RoadMap, NoMoveLimitNoDisplay) {
    Play(1);
    // With no limit the whole panel is off, not just its two parts.
    EXPECT_FALSE(Object("Canvas/Counts/Panel")->activeSelf());
}

}  // namespace
