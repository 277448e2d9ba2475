// The level's heads-up display in the game's main scene: title and stage markers, shown and hidden
// with the level and with an aimed booster, restart against energy, the booster introductions and
// the locked holes bought with gold.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModeComponents.h"
#include "game/board/HoleLockViews.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/core/DeveloperOptions.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"
#include "game/types/ScrewComponents.h"
#include "game/ui/HudProviders.h"
#include "tests/game/ui/HudGameFixture.h"

using hud_test::HudGame;

namespace {

// Plays the real main scene over the fixture catalogue and judges the display by what its objects
// show. A test starts a level through HudGame with chosen energy and gold, then acts by taps on
// the board, clicks on buttons or events sent to the world. Frames have to run after most actions
// before the outcome is read, since systems and scene loads do their work there. Results are read
// from object visibility, label text, entity components and the saved record's data. LockedHoles
// adds the board positions and lookups for buying holes.
constexpr const char* kTopArea = "Canvas/Hud/Display/TopArea";
constexpr const char* kTopMenu = "Canvas/Hud/TopMenu";
constexpr const char* kMoney = "Canvas/MoneyDisplay/Counter";
constexpr const char* kEnergyMenu = "EnergyMenuCanvas/EnergyMenu/Screen";

// A missing object or component gives a text that no expected value matches, so a wrong path fails
// the comparison instead of crashing.
std::string Text(engine::GameObject* o) {
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<no label>";
}
// The assertion leaves only this helper, so after a missing object is reported the calling test
// still runs on. The object must carry a Button.
void Click(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    o->GetComponent<engine::ui::Button>()->Click();
}

TEST_F(HudGame, ASingleStageLevelShowsItsTitleWithoutMarkers) {
    Play(1);
    EXPECT_EQ(Text(Object(std::string(kTopArea) + "/Title")), "Level 1");
    EXPECT_TRUE(Object(std::string(kTopArea) + "/Stages")->children().empty());
    EXPECT_EQ(Text(Object(std::string(kTopArea) + "/Energy/Count")), "5");
    EXPECT_EQ(Text(Object(std::string(kTopArea) + "/Energy/Time")), "MAX");
    EXPECT_FALSE(Shown(std::string(kTopArea) + "/TestWin")) << "no developer options: no test buttons";
    EXPECT_FALSE(Shown(std::string(kTopArea) + "/TestLose"));
}

TEST_F(HudGame, WithTheDeveloperOptionsTheTestButtonsWinAndLoseTheLevel) {
    // The flag is static and would leak into later tests. The destructor clears it even when a
    // failed assertion leaves the test early.
    struct On {
        On() { DeveloperOptions::testButtons = true; }
        ~On() { DeveloperOptions::testButtons = false; }
    } on;
    for (const char* button : {"TestWin", "TestLose"}) {
        SCOPED_TRACE(button);
        // Each button needs a fresh level, since the first one ends it. The old harness goes
        // before the process state is reset, and Play then builds a new one.
        harness.reset();
        test_support::ResetGameProcess(dataDir, false);
        Play(1);
        StartLevel();
        const std::string path = std::string(kTopArea) + "/" + button;
        ASSERT_TRUE(Shown(path));
        Click(Object(path));
        const bool won = std::string(button) == "TestWin";
        Frames(2);
        EXPECT_FALSE(Shown("Canvas/Hud/Display")) << "the level is over";
        Frames(240);
        // Both menus are compared with the outcome, so each turn checks that the right one opened
        // and that the other stayed closed.
        EXPECT_EQ(Shown("Canvas/SuccessMenu/Screen"), won);
        EXPECT_EQ(Shown("Canvas/FailMenu/Screen"), !won);
    }
}

TEST_F(HudGame, AThreeStageLevelOnItsSecondStageFillsTwoMarkersOfThree) {
    Play(3);
    // The first stage is won: the lifecycle moves on and reloads the scene for the next.
    LevelData::levelStateIndex = 1;
    // The stage index is static and outlives the load, so the rebuilt display reads 1 and not the
    // first stage.
    harness->scenes->LoadScene("main");
    Frames(4);
    engine::GameObject* stages = Object(std::string(kTopArea) + "/Stages");
    ASSERT_EQ(stages->children().size(), 3u);
    // The index counts from zero: at 1, markers 0 and 1 are filled and marker 2 is not.
    const char* expected[] = {"button.green", "button.green", "button.white"};
    for (size_t i = 0; i < 3; ++i) {
        const auto* marker = stages->children()[i]->GetComponent<LevelStateUIObject>();
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(marker->stateImage->sprite, nullptr);
        EXPECT_EQ(marker->stateImage->sprite->name, expected[i]) << "marker " << i;
    }
}

TEST_F(HudGame, TheDisplayLeavesAtTheLevelsEndAndItsTopStepsAsideForAnAimedBooster) {
    Play(4);  // the screw booster's level, one in stock
    StartLevel();
    ASSERT_TRUE(Shown("Canvas/Hud/Display"));

    // The booster is armed: the top area, the top menu and the money group make room.
    Send(ScrewRemoveBoosterButtonActive{});
    Frames(2);
    // The same event arms and disarms the booster, so the component count confirms which state the
    // checks below are looking at.
    ASSERT_EQ(Count<ScrewRemoveBoosterComponent>(), 1);
    EXPECT_FALSE(Shown(kTopArea));
    EXPECT_FALSE(Shown(kTopMenu));
    EXPECT_FALSE(Shown(kMoney));
    // Disarmed with a second tap on its button: they come back.
    Send(ScrewRemoveBoosterButtonActive{});
    Frames(2);
    ASSERT_EQ(Count<ScrewRemoveBoosterComponent>(), 0);
    EXPECT_TRUE(Shown(kTopArea));
    EXPECT_TRUE(Shown(kTopMenu));
    EXPECT_TRUE(Shown(kMoney));

    // The groups were just seen to be back, so their hiding here comes from the level's end and
    // not from the booster.
    Send(LevelFailEvent{});
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/Hud/Display"));
    EXPECT_FALSE(Shown(kTopMenu));
}

TEST_F(HudGame, RestartSpendsAPointAndWithNoneLeftOpensTheRefillMenu) {
    Play(1, 1);
    StartLevel();
    EXPECT_FALSE(Shown(kEnergyMenu));
    Click(Object(std::string(kTopArea) + "/Restart"));
    // Read with no frame in between: the point is spent in the click itself, before the scene
    // reloads.
    EXPECT_EQ(data().GameData.energyData.currentEnergy, 0);
    Frames(8);  // the scene reloads
    ASSERT_NE(Object("Board"), nullptr);
    EXPECT_EQ(Text(Object(std::string(kTopArea) + "/Energy/Count")), "0");
    // The remaining time depends on the clock, so only the length is checked. Five characters also
    // rule out "MAX", which has three.
    EXPECT_EQ(Text(Object(std::string(kTopArea) + "/Energy/Time")).size(), 5u) << "a count-down, mm:ss";

    // Kept only to compare addresses: a restart would reload the scene and build another board.
    const engine::GameObject* board = Object("Board");
    Click(Object(std::string(kTopArea) + "/Restart"));
    Frames(3);
    EXPECT_TRUE(Shown(kEnergyMenu));
    EXPECT_EQ(Text(Object(std::string(kEnergyMenu) + "/Panel/RefillButton/Price")), "75");
    EXPECT_EQ(data().GameData.energyData.currentEnergy, 0) << "nothing spent";
    EXPECT_EQ(Object("Board"), board) << "nothing restarted";
}

TEST_F(HudGame, ABoosterIsIntroducedOnceWithItsPopUpAndContinueClosesIt) {
    Play(4, 5, 0, false);  // the screw booster's first level
    EXPECT_TRUE(Shown("Canvas/BoosterPopUps/Screw"));
    EXPECT_FALSE(Shown("Canvas/BoosterPopUps/Stick")) << "the stick booster comes at level 5";
    EXPECT_TRUE(data().GameData.isScrewRemoveBoosterActive) << "saved before the pop-up shows";
    Click(Object("Canvas/BoosterPopUps/Screw/Panel/Continue"));
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/BoosterPopUps/Screw"));

    // The introduced flag is now set in the record, so this load has to pass over the pop-up.
    harness->scenes->LoadScene("main");  // the same level again
    Frames(4);
    EXPECT_FALSE(Shown("Canvas/BoosterPopUps/Screw"));
}

TEST_F(HudGame, TheRoadMapsPlusShowsOnlyWithNoEnergyLeft) {
    for (const int energy : {0, 3}) {
        SCOPED_TRACE(energy);
        harness.reset();
        // SetUp has already reset the process with false; this test needs the reset with true, and
        // before Play loads the scene.
        test_support::ResetGameProcess(dataDir, true);
        Play(1, energy);
        ASSERT_NE(Object("RoadMap/Energy"), nullptr);
        EXPECT_EQ(Text(Object("RoadMap/Energy/Count")), std::to_string(energy));
        EXPECT_EQ(Shown("RoadMap/Energy/Plus"), energy == 0);
    }
}

// Shared ground for the lock tests. A lock costs 25 gold, so starting with 24 or 25 puts a test
// just below or exactly at the price.
class LockedHoles : public HudGame {
  protected:
    // fx_locked: screws at (-0.78, 1) and (0.78, 1) hold one stick; a free hole at (-1, 2.1);
    // locked holes at (1, 2.1) and (1.45, 2.1).
    static constexpr engine::Vector2 kScrewLeft{-0.78f, 1.0f};
    static constexpr engine::Vector2 kScrewRight{0.78f, 1.0f};
    static constexpr engine::Vector2 kLockNear{1.0f, 2.1f};

    // The lock is a component on the hole's own entity, so an open hole simply lacks it. The named
    // hole must exist: for an unknown path EntityOf returns a default entity without reporting it.
    bool Locked(const char* hole) {
        return world().Has<ScrewHoleLockComponent>(
            EntityOf<ScrewHoleComponent>(std::string("Board/") + hole));
    }
    int money() { return data().GameData.money; }
};

TEST_F(LockedHoles, ALockShowsItsPriceAndATapWithTooLittleGoldWobblesItAndSpendsNothing) {
    Play(4, 5, 24);
    StartLevel();
    ASSERT_TRUE(Locked("Hole 4"));
    ASSERT_TRUE(Shown("Board/Hole 4/Lock"));
    const auto& lock = world().Get<ScrewHoleLockComponent>(EntityOf<ScrewHoleComponent>("Board/Hole 4"));
    ASSERT_NE(lock.costText, nullptr);
    EXPECT_EQ(lock.costText->text, "25");
    // The tag is drawn with the board, under the screens that open over it.
    const engine::Transform* tag = lock.costText->transform();
    while (tag->parent() && tag->parent() != Object("Canvas")->transform()) tag = tag->parent();
    // Sibling order only means something under one parent, so the loop climbs from the label to
    // the direct child of Canvas. Had it run out of parents instead, this stops the test before
    // the comparison.
    ASSERT_EQ(tag->parent(), Object("Canvas")->transform());
    for (const char* screen : {"Canvas/Hud", "Canvas/SuccessMenu", "Canvas/FailMenu", "Canvas/BoosterPopUps"})
        EXPECT_LT(tag->GetSiblingIndex(), Object(screen)->transform()->GetSiblingIndex()) << screen;

    // With a screw picked, a tap on a hole would normally send it there, so the next tap tests the
    // lock and not just an idle board.
    Tap(kScrewRight);
    ASSERT_EQ(Count<CurrentScrew>(), 1);
    Tap(kLockNear);
    EXPECT_EQ(money(), 24);
    EXPECT_TRUE(Locked("Hole 4"));
    // Read straight after the tap's single frame, while the wobble still has time left.
    EXPECT_GT(Object("Board/Hole 4/Lock")->GetComponent<HoleLockView>()->wobbleLeft(), 0)
        << "the lock answers";
    Frames(60);
    // A flight could also have ended within these frames, so the hole's occupied flag is checked
    // as well.
    EXPECT_EQ(Count<ScrewMovementComponent>(), 0) << "no screw flies into a locked hole";
    EXPECT_FALSE(world().Get<ScrewHoleComponent>(EntityOf<ScrewHoleComponent>("Board/Hole 4")).isOccupied);
}

// The tap at x 1.2 lies 0.2 from Hole 4 at 1.0 and 0.25 from Hole 5 at 1.45, all at y 2.1. Having
// exactly 25 gold must be enough, and it leaves 0.
TEST_F(LockedHoles, BoughtWithExactlyThePriceTheNearerHoleOpensAndTakesAScrew) {
    Play(4, 5, 25);
    StartLevel();
    Tap(kScrewRight);
    ASSERT_EQ(Count<CurrentScrew>(), 1);
    // Within reach of both locks, nearer to Hole 4.
    Tap({1.2f, 2.1f});
    EXPECT_EQ(money(), 0);
    Frames(2);
    EXPECT_FALSE(Locked("Hole 4"));
    EXPECT_TRUE(Locked("Hole 5")) << "only the nearer one";
    EXPECT_FALSE(Shown("Board/Hole 4/Lock"));
    EXPECT_EQ(Count<CurrentScrew>(), 0) << "the picked screw is put back";

    // The purchase dropped the selection, so the screw has to be picked again before the opened
    // hole is tapped.
    Tap(kScrewRight);
    Tap(kLockNear);
    Frames(90);
    const auto hole = EntityOf<ScrewHoleComponent>("Board/Hole 4");
    EXPECT_TRUE(world().Get<ScrewHoleComponent>(hole).isOccupied);
    // The link is held on both sides: the hole says it is occupied, and the screw names that hole
    // as its own.
    EXPECT_EQ(world().Get<ScrewComponent>(EntityOf<ScrewComponent>("Board/Screw 1")).belongedScrewHoleEntity,
              hole);
}

TEST_F(LockedHoles, TwoNeighbouringLocksHangTheirTagsApartAndClearOfEveryHole) {
    Play(4, 5, 24);
    StartLevel();
    const engine::render::Camera* camera = engine::render::Camera::main();
    // The orthographic size is half the visible height, hence the 2. A view 1200 pixels high with
    // size 5 gives 1200 / 10 = 120 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize);
    // Each tag as drawn, in screen pixels.
    std::vector<engine::Rect> tags;
    for (const char* lock : {"Board/Hole 4/Lock", "Board/Hole 5/Lock"}) {
        const LockPriceLabel* label = Object(lock)->GetComponent<HoleLockView>()->priceLabel;
        ASSERT_NE(label, nullptr) << lock;
        const auto* rect = label->gameObject()->GetComponent<engine::ui::RectTransform>();
        const float scale = label->gameObject()->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
        // Canvas units times the scale give screen pixels, with the anchored position taken as the
        // tag's centre. A size of 60 by 30 at scale 2 has halves of 60 and 30, and the trimmed
        // rectangle below is 118 by 58.
        const engine::Vector2 c = rect->anchoredPosition * scale, half = rect->sizeDelta * (scale / 2);
        // A pixel of give on each side: this fixture bakes its sprites coarse, and a hole's
        // transparent margin counts as hole.
        tags.push_back({c.x - half.x + 1, c.y - half.y + 1, half.x * 2 - 2, half.y * 2 - 2});
    }
    EXPECT_FALSE(tags[0].Overlaps(tags[1]));
    for (const char* hole :
         {"Board/Hole 0", "Board/Hole 1", "Board/Hole 3", "Board/Hole 4", "Board/Hole 5"}) {
        // Adding 6 skips "Board/" and leaves the bare name that Locked expects. A locked hole is
        // measured by its cap, an open one by its image.
        const engine::GameObject* drawn = Object(hole)->Find(Locked(hole + 6) ? "Lock/Cap" : "Image");
        const float r =
            drawn->GetComponent<engine::render::SpriteRenderer>()->bounds().width / 2 * pixelsPerUnit;
        const engine::Vector3 at = camera->WorldToScreenPoint(Object(hole)->transform()->position());
        for (size_t i = 0; i < tags.size(); ++i) {
            if (std::string(hole) == (i == 0 ? "Board/Hole 4" : "Board/Hole 5")) continue;  // its own lock
            const float nx = std::clamp(at.x, tags[i].xMin(), tags[i].xMax());
            const float ny = std::clamp(at.y, tags[i].yMin(), tags[i].yMax());
            // Clamping the hole's centre to the tag gives the tag's nearest point, and squares
            // save the root. For a tag spanning x 10 to 20 and a centre at x 26 within its height,
            // the gap is 6: 36 passes for a radius of 6, but fails against 49 for 7.
            EXPECT_GE((at.x - nx) * (at.x - nx) + (at.y - ny) * (at.y - ny), r * r)
                << "tag " << i << " over " << hole;
        }
    }
}

TEST_F(LockedHoles, OnTheFirstLevelsTheLocksAreTakenOff) {
    Play(2);
    EXPECT_FALSE(Shown("Board/Hole 4"));
    EXPECT_FALSE(Shown("Board/Hole 5"));
    // Hidden holes alone would not prove it: the lock components must be gone from the world too.
    EXPECT_EQ(Count<ScrewHoleLockComponent>(), 0);
    EXPECT_TRUE(Shown("Board/Hole 3")) << "an ordinary hole stays";
}

}  // namespace
