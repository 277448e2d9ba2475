// The screw-removal booster in the running game: armed and disarmed from the booster bar, paid
// from the stock first and then with money, refused when it cannot be paid, and the screw's
// two-step removal.

#include "engine/ecs/EngineRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModeComponents.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/boosters/BoosterComponents.h"
#include "game/core/Setting.h"
#include "game/economy/MoneyComponents.h"
#include "game/types/LevelEvents.h"
#include "game/types/ScrewComponents.h"
#include "game/types/StickComponents.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace booster_test {
namespace {

using TransformRef = engine::ecs::EngineRef<engine::Transform>;

// The disc hangs on its one screw; the top plank on two.
constexpr engine::Vector2 kDiscScrew{-0.8f, -0.6f};
// A second target: the purchase test needs a screw that is still there after the disc's has been
// removed.
constexpr engine::Vector2 kPlankLeftScrew{-0.78f, 1.3f};

// Tests read the booster from two sides: Armed looks for its component in the world, while Label
// and Shown read what the bar tells the player. Money and stock come from the data manager, and
// the event log tells a purchase from a use of the stock.
class ScrewBooster : public BoosterGame {
  protected:
    bool Armed() { return Count<ScrewRemoveBoosterComponent>() > 0; }
    std::string Label(const std::string& path) {
        return Object(path)->GetComponent<engine::ui::Text>()->text;
    }
};

TEST_F(ScrewBooster, ItsButtonArmsItAndTheInUsePanelPutsItAwayWithoutCost) {
    Start(Record(5, 100, 1, 1));
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar/Screw"));
    EXPECT_EQ(Label("Canvas/BoosterMenu/Bar/Screw/Count/Text"), "1");

    PressScrewButton();
    Frames(1);
    EXPECT_TRUE(Armed());
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/Bar")) << "the bar gives way to what to tap";
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/ScrewInUse"));

    // The bar is hidden while the booster is armed, so the way back is the panel's own button.
    // Putting it away must leave money, stock and the event log as they were.
    Press("Canvas/BoosterMenu/ScrewInUse/Panel/Cancel");
    Frames(1);
    EXPECT_FALSE(Armed());
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar"));
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/ScrewInUse"));
    EXPECT_EQ(data().GameData.money, 100);
    EXPECT_EQ(data().GameData.screwRemoveBoosterCount, 1);
    EXPECT_EQ(Noted("BoosterUsedEvent"), 0);
}

// Both endings are tried, each in a new game, because either must disarm the booster. The stock
// stays at 1: a booster that was armed but not used is not charged.
TEST_F(ScrewBooster, ALevelEndPutsAnArmedBoosterAway) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "won" : "failed");
        Start(Record(5, 100, 1, 1));
        PressScrewButton();
        Frames(1);
        ASSERT_TRUE(Armed());
        if (success)
            Zelvo::Ecs::EventSystem::SendEvent(world(), LevelSuccessEvent{});
        else
            Zelvo::Ecs::EventSystem::SendEvent(world(), LevelFailEvent{});
        Frames(2);
        EXPECT_FALSE(Armed());
        EXPECT_EQ(data().GameData.screwRemoveBoosterCount, 1);
        harness.reset();
    }
}

TEST_F(ScrewBooster, PaysFromTheStockFirstThenWithMoney) {
    Start(Record(5, 100, 1, 0));
    PressScrewButton();
    Frames(1);
    // Tap runs one frame, so the disarming, the payment and the log entry are all checked in the
    // frame of the tap itself.
    Tap(kDiscScrew);
    EXPECT_FALSE(Armed()) << "a use disarms";
    EXPECT_EQ(data().GameData.screwRemoveBoosterCount, 0);
    EXPECT_EQ(data().GameData.money, 100);
    EXPECT_EQ(Noted("BoosterUsedEvent"), 1);
    EXPECT_EQ(Noted("BoosterPurchasedEvent"), 0) << "a use from the stock buys nothing";
    // The bar is hidden while aiming, so it gets two frames to return with the new stock before
    // its labels are read.
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/BoosterMenu/Bar/Screw/Count"));
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar/Screw/Price")) << "an empty stock shows the price";
    EXPECT_EQ(Label("Canvas/BoosterMenu/Bar/Screw/Price/Text"), "30");

    PressScrewButton();
    Frames(1);
    Tap(kPlankLeftScrew);
    // 100 less the price of 30. The stock stays at 0 and does not go negative, and the log now
    // holds two uses but one purchase.
    EXPECT_EQ(data().GameData.money, 70);
    EXPECT_EQ(data().GameData.screwRemoveBoosterCount, 0);
    EXPECT_EQ(Noted("BoosterUsedEvent"), 2);
    EXPECT_EQ(Noted("BoosterPurchasedEvent"), 1);
}

TEST_F(ScrewBooster, ExactlyThePriceIsEnoughAndTheUseTakesTheWholeBalance) {
    // The lower bound of what can be paid: with 30 against a price of 30, arming and use both pass
    // and 0 is left.
    Start(Record(5, 30, 0, 0));
    PressScrewButton();
    Frames(1);
    ASSERT_TRUE(Armed());
    Tap(kDiscScrew);
    EXPECT_EQ(data().GameData.money, 0);
    EXPECT_EQ(Noted("BoosterPurchasedEvent"), 1);
}

TEST_F(ScrewBooster, TooLittleMoneyIsRefusedWithAShakeAndNothingSpent) {
    // One short of the price, so the refusal comes at the button already. The later tap on the
    // disc's screw then finds no armed booster and must start nothing.
    Start(Record(5, 29, 0, 0));
    PressScrewButton();
    Frames(1);
    EXPECT_FALSE(Armed());
    EXPECT_EQ(Noted("NotEnoughMoneyEvent"), 1);
    // FramesUntil returns its limit when the condition never comes true, so a result below 5 means
    // the shake was there within four frames.
    EXPECT_LT(FramesUntil([&] { return Count<MoneyAnimComponent>() > 0; }, 5), 5)
        << "the money counter shakes";
    EXPECT_TRUE(Shown("Canvas/BoosterMenu/Bar")) << "nothing is being aimed";
    Tap(kDiscScrew);
    EXPECT_EQ(data().GameData.money, 29);
    // Both steps are counted, so a removal is caught whichever step it has reached.
    EXPECT_EQ(Count<RemoveScrewBoosterAnimPart1Component>() + Count<RemoveScrewBoosterAnimPart2Component>(),
              0);
}

// The balance can drop between arming and the tap (the hammer is paid for after its strike): the
// use is refused before anything happens to the screw, and the money never goes below zero.
TEST_F(ScrewBooster, AUseThatCanNoLongerBePaidIsRefusedAtTheTap) {
    Start(Record(5, 30, 0, 0));
    PressScrewButton();
    Frames(1);
    ASSERT_TRUE(Armed());
    // Earning a negative amount stands in for spending elsewhere. It takes the 30 that allowed
    // arming down to 20, below the price, before the tap.
    data().EarnMoney(-10);
    const engine::ecs::Entity screw = EntityOf<ScrewComponent>("Board/Screw 2");
    Tap(kDiscScrew);
    EXPECT_FALSE(Armed());
    EXPECT_EQ(Noted("NotEnoughMoneyEvent"), 1);
    EXPECT_EQ(data().GameData.money, 20);
    EXPECT_TRUE(world().Has<ScrewComponent>(screw)) << "the screw stays where it is";
    EXPECT_EQ(Noted("BoosterUsedEvent"), 0);
}

TEST_F(ScrewBooster, ATapThatFindsNoScrewLeavesItArmed) {
    Start(Record(5, 100, 1, 0));
    PressScrewButton();
    Frames(1);
    // A point on the board away from the screws. The miss neither disarms nor charges, so the
    // player can aim again.
    Tap({1.2f, -2.0f});
    EXPECT_TRUE(Armed());
    EXPECT_EQ(data().GameData.screwRemoveBoosterCount, 1);
}

// Follows one removal along its time line. The entities are looked up before the tap because
// EntityOf searches by component, and the screw loses its ScrewComponent halfway; the plain
// handles still work after that.
TEST_F(ScrewBooster, TheScrewLetsGoAtOnceThenLiftsSpinsFliesOffAndIsGone) {
    Start(Record(5, 100, 1, 0));
    const Setting& setting = Zelvo::Ecs::ZelvoInject::GetInjection<Setting>(world());
    const engine::ecs::Entity screw = EntityOf<ScrewComponent>("Board/Screw 2");
    const engine::ecs::Entity hole = EntityOf<ScrewHoleComponent>("Board/Hole 2");
    const engine::ecs::Entity disc = EntityOf<StickComponent>("Board/Stick 1");
    ASSERT_FALSE(screw.IsNull());
    ASSERT_TRUE(world().Get<ScrewHoleComponent>(hole).isOccupied);
    // The height before the tap, against which the disc's fall is measured while the screw is
    // still lifting.
    const float discY = world().Get<TransformRef>(disc)->position().y;
    engine::physics::Collider2D* collider = world().Get<ScrewComponent>(screw).screwCollider;

    PressScrewButton();
    Frames(1);
    Tap(kDiscScrew);
    // Step one ran in the frame of the tap.
    EXPECT_FALSE(world().Get<ScrewHoleComponent>(hole).isOccupied);
    EXPECT_TRUE(collider->isTrigger) << "the screw pins nothing any more";
    EXPECT_FALSE(world().Has<engine::ecs::EngineRef<engine::physics::Rigidbody2D>>(screw));
    // The request for step one is already used up in the frame of the tap, so the hole and the
    // collider above were changed by it.
    EXPECT_EQ(Count<RemoveScrewBoosterAnimPart1Component>(), 0);
    EXPECT_TRUE(world().Has<ScrewComponent>(screw)) << "still a screw while it lifts";
    Frames(6);
    EXPECT_LT(world().Get<TransformRef>(disc)->position().y, discY - 0.01f)
        << "the disc falls before the screw flies";
    const engine::Vector3 start = world().Get<TransformRef>(screw)->position();

    // The lift, then step two: no longer a screw for any query.
    Seconds(setting.pickScrewMoveTime);
    // Seconds rounds to whole frames and may fall short of the lift's end; two more frames carry
    // the test past it.
    Frames(2);
    // The reads below need a living entity, so the test stops here if the screw was destroyed too
    // early.
    ASSERT_TRUE(world().IsAlive(screw));
    EXPECT_FALSE(world().Has<ScrewComponent>(screw));
    const engine::Vector3 lifted = world().Get<TransformRef>(screw)->position();
    EXPECT_GT(lifted.y, start.y);

    // The pause, the flight along its curve, and it is destroyed.
    Seconds(setting.pickScrewMoveTime + setting.screwRemoveAnimTime * 0.5f);
    const engine::Vector3 midway = world().Get<TransformRef>(screw)->position();
    EXPECT_GT((midway - lifted).magnitude(), 1.0f) << "on its way off the board";
    Seconds(setting.screwRemoveAnimTime * 0.5f + 0.1f);
    EXPECT_FALSE(world().IsAlive(screw));
    // The wait itself does not fail when it runs out after 600 frames; the expectation after it
    // does.
    FramesUntil([&] { return Singleton<FallenObjectCounterComponent>()->collidedObjectCount == 1; });
    EXPECT_EQ(Singleton<FallenObjectCounterComponent>()->collidedObjectCount, 1)
        << "the disc is counted as fallen";
}

}  // namespace
}  // namespace booster_test
