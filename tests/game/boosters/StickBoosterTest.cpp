// The stick-removal booster in the running game: the hammer's timed states from its button to the
// strike, the sparks in the stick's theme colour, the stick counted once, the payment after the
// strike, and one hammer at a time.

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BoardModeComponents.h"
#include "game/board/ObjectComponents.h"
#include "game/boosters/BoosterComponents.h"
#include "game/boosters/HammerAnimationSystem.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/StickComponents.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace booster_test {
namespace {

using TransformRef = engine::ecs::EngineRef<engine::Transform>;

// The upright green plank, away from its screws; the disc.
constexpr engine::Vector2 kPlank{0.7f, -0.75f};
// A second stick to aim at, for the test that tries to start another hammer.
constexpr engine::Vector2 kDisc{-0.8f, -0.95f};

// The hammer's progress is read from the animation component on the stick that was tapped. The
// helpers look it up anew at each call, because it is absent before the tap and goes away with the
// stick after the strike. A test that needs the hammer or the stick beyond that point must keep
// the entity beforehand.
class StickBooster : public BoosterGame {
  protected:
    bool Armed() { return Count<StickRemoveBoosterComponent>() > 0; }
    StickRemoveBoosterAnimComponent* Anim() { return Singleton<StickRemoveBoosterAnimComponent>(); }
    engine::Transform* Hammer() {
        // Gives null when no animation runs, when no hammer has been made yet and when the hammer
        // is already destroyed, so that a test can assert on it before reading its position.
        engine::ecs::Entity e = Anim() ? Anim()->hammerEntity : engine::ecs::Entity{};
        return !e.IsNull() && world().IsAlive(e) ? world().Get<TransformRef>(e).value : nullptr;
    }
    int Fallen() { return Singleton<FallenObjectCounterComponent>()->collidedObjectCount; }
    // Where the stick button is drawn, in the world.
    engine::Vector3 ButtonInWorld() {
        engine::GameObject* marker = Object("Canvas/BoosterMenu/HammerStart");
        const auto* rect = marker->GetComponent<engine::ui::RectTransform>();
        // The marker's centre goes from canvas to screen to world, the route by which a place in
        // the interface can be compared with a place on the board. The depth the camera returns is
        // then replaced by 0, the plane that Tap aims at as well.
        const engine::Vector2 s =
            marker->GetComponentInParent<engine::ui::Canvas>()->CanvasToScreen(rect->canvasRect().center());
        engine::Vector3 w = engine::render::Camera::main()->ScreenToWorldPoint({s.x, s.y, 0});
        w.z = 0;
        return w;
    }
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}
// The hammer's first move is along z only, and has begun by the time a test looks.
void ExpectNearInPlane(engine::Vector3 got, engine::Vector3 want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST_F(StickBooster, TheHammerFliesInStrikesAndTheStickIsCountedOnceAndPaidForAfterwards) {
    // No money and one stick booster, so the payment can only come from the stock.
    Start(Record(5, 0, 1, 1));
    const engine::ecs::Entity plank = EntityOf<StickComponent>("Board/Stick 2");
    // Read before the strike, since the plank and its theme component are gone by the time the
    // sparks have been checked.
    const engine::Color themed =
        Zelvo::Ecs::ZelvoInject::GetInjection<Game::Theme::ThemeDatabaseSO>(world()).GetColor(
            0, world().Get<ThemeObjectComponent>(plank));
    PressStickButton();
    Frames(1);
    ASSERT_TRUE(Armed());
    Tap(kPlank);

    // State 0 in the frame of the tap: the hammer at the stick button, set to rise to z -5.
    ASSERT_NE(Anim(), nullptr);
    // The index names the state to run next: state 0 has already run in this frame and moved it on
    // to 1.
    EXPECT_EQ(Anim()->stateIndex, 1);
    ASSERT_NE(Hammer(), nullptr);
    const engine::Vector3 start = ButtonInWorld();
    EXPECT_LT(start.y, -2.0f) << "the button is under the board";
    ExpectNearInPlane(Hammer()->position(), start, 0.1f);
    EXPECT_TRUE(Armed()) << "nothing is disarmed or paid before the strike";
    EXPECT_EQ(data().GameData.stickRemoveBoosterCount, 1);

    // A press of the button while the hammer is under way does nothing.
    Press("Canvas/BoosterMenu/StickInUse/Panel/Cancel");
    EXPECT_TRUE(Armed());

    // At index 3 the approach is under way, and 0.6 s lets it come to rest before the strike. The
    // condition reads Anim without a null check, which holds because the component lives until
    // after the strike.
    FramesUntil([&] { return Anim()->stateIndex == 3; });
    Seconds(0.6f);
    // The approach ends 0.25 below the tap, at z -1, grown to a quarter.
    const engine::Vector3 tapped = Anim()->targetPos;
    EXPECT_FLOAT_EQ(tapped.z, -1);
    // With the tap at y -0.75 the hammer should rest at about y -1.
    ExpectNear(Hammer()->position(), {tapped.x, tapped.y - 0.25f, -1});
    EXPECT_NEAR(Hammer()->localScale().x, 0.25f, 0.005f);

    FramesUntil([&] { return Anim()->stateIndex == 4; });
    // Kept as an entity, because the animation component that leads to it will be gone when the
    // hammer's end is checked.
    engine::ecs::Entity hammer = Anim()->hammerEntity;
    EXPECT_TRUE(world().Get<HammerComponent>(hammer).animatorController->GetBool("StartHit"));
    FramesUntil([&] { return Anim()->stateIndex == 5; });
    engine::GameObject* sparks = Object("HammerHitParticle");
    ASSERT_NE(sparks, nullptr) << "the sparks fly at the strike";
    const engine::Color colour = sparks->GetComponent<engine::render::ParticleSystem>()->startColor;
    EXPECT_FLOAT_EQ(colour.r, themed.r);
    EXPECT_FLOAT_EQ(colour.g, themed.g);
    EXPECT_FLOAT_EQ(colour.b, themed.b);
    EXPECT_GT(themed.a, 0) << "the stick's colour kind is in the theme";

    // The next frame removes hammer and stick; 0.45 s later it is counted, paid for, disarmed.
    Frames(3);
    EXPECT_FALSE(world().IsAlive(plank));
    EXPECT_FALSE(world().IsAlive(hammer));
    // The stick is destroyed but not yet counted, and the booster is still armed: count, payment
    // and disarming all wait for the delayed check.
    EXPECT_EQ(Fallen(), 0);
    EXPECT_TRUE(Armed());
    Seconds(HammerAnimationSystem::kStrikeToCount);
    EXPECT_EQ(Fallen(), 1);
    EXPECT_FALSE(Armed());
    EXPECT_EQ(data().GameData.stickRemoveBoosterCount, 0);
    EXPECT_EQ(data().GameData.money, 0);
    EXPECT_EQ(Noted("BoosterUsedEvent"), 1);
    EXPECT_EQ(Noted("BoosterPurchasedEvent"), 0);
    // Long enough for a second count to show up, should the removed stick also be taken for one
    // that fell.
    Seconds(1.5f);
    EXPECT_EQ(Fallen(), 1) << "counted once";
}

TEST_F(StickBooster, WithoutAMarkerTheHammerStartsAtItsDefaultPlace) {
    Start(Record(5, 0, 1, 1));
    // Switched off before the booster is used, so the hammer finds no active marker when it is
    // placed.
    Object("Canvas/BoosterMenu/HammerStart")->SetActive(false);
    PressStickButton();
    Frames(1);
    Tap(kPlank);
    ASSERT_NE(Hammer(), nullptr);
    ExpectNearInPlane(Hammer()->position(), HammerAnimationSystem::kDefaultStart);
}

TEST_F(StickBooster, NoSecondHammerStartsUntilTheFirstStrikeIsCountedAndPaid) {
    // Two in stock and 100 money, so a refused second hammer cannot be put down to a lack of
    // means.
    Start(Record(5, 100, 2, 2));
    const engine::ecs::Entity disc = EntityOf<StickComponent>("Board/Stick 1");
    PressStickButton();
    Frames(1);
    Tap(kPlank);
    Frames(2);
    Tap(kDisc);
    EXPECT_FALSE(world().Has<StickRemoveBoosterAnimComponent>(disc)) << "a hammer is flying";
    // This component exists between the strike and the payment. The first hammer is gone by then
    // and the booster is still armed, which is the gap in which a second tap could slip through.
    FramesUntil([&] { return Count<DelayedRemoveStickCheckComponent>() > 0; });
    Frames(2);
    ASSERT_TRUE(Armed());
    Tap(kDisc);
    EXPECT_FALSE(world().Has<StickRemoveBoosterAnimComponent>(disc)) << "the strike is not paid for yet";
    Seconds(1);
    // From 2 to 1: after a full second, well past the delay, just one use has been charged.
    EXPECT_EQ(data().GameData.stickRemoveBoosterCount, 1);
    EXPECT_EQ(Noted("BoosterUsedEvent"), 1);
    EXPECT_EQ(Count<HammerComponent>(), 0);
}

TEST_F(StickBooster, PaidWithMoneyAtTheDelayedCheckOrRefusedBeforeItStarts) {
    struct Case {
        int money;
        int drop;  // spent elsewhere between arming and the tap
        bool armed, used;
        int moneyAfter;
    };
    // 45 is exactly the price and is spent to 0. 44 is refused at the button. 50 is enough to arm,
    // but the drop of 10 leaves 40 at the tap, so nothing is used and the 40 stays.
    for (const Case c :
         {Case{45, 0, true, true, 0}, Case{44, 0, false, false, 44}, Case{50, 10, true, false, 40}}) {
        SCOPED_TRACE(testing::Message() << "money " << c.money << " drop " << c.drop);
        Start(Record(5, c.money, 0, 0));
        PressStickButton();
        Frames(1);
        EXPECT_EQ(Armed(), c.armed);
        if (!c.armed) {
            EXPECT_EQ(Noted("NotEnoughMoneyEvent"), 1);
        } else {
            data().EarnMoney(-c.drop);
            Tap(kPlank);
            EXPECT_EQ(data().GameData.money, c.money - c.drop) << "nothing is paid at the tap";
            // Covers the flight, the strike and the delayed check, so both the paid and the
            // refused case have settled and no hammer or animation may be left.
            Seconds(3.5f);
            EXPECT_EQ(Anim() != nullptr || Count<HammerComponent>() > 0, false);
            EXPECT_EQ(Noted("BoosterUsedEvent"), c.used ? 1 : 0);
            EXPECT_EQ(Noted("BoosterPurchasedEvent"), c.used ? 1 : 0);
            EXPECT_EQ(Noted("NotEnoughMoneyEvent"), c.used ? 0 : 1);
        }
        EXPECT_EQ(data().GameData.money, c.moneyAfter);
        EXPECT_GE(data().GameData.money, 0);
        // Each case needs its own game; this one ends before Start writes the next record and
        // builds a new harness.
        harness.reset();
    }
}

TEST_F(StickBooster, AGoldItemSmashedIsCountedAndPausesTheLevelInOneFrame) {
    Start(Record(5, 0, 1, 1));
    // The mark is set by hand on the running board, before the tap, so that an ordinary plank
    // counts as gold when it is smashed.
    world().Get<StickComponent>(EntityOf<StickComponent>("Board/Stick 2")).isGoldItem = true;
    PressStickButton();
    Frames(1);
    Tap(kPlank);
    int fell = -1, gold = -1, pause = -1;
    // Events are looked for after every single frame, and the checks for a negative value keep the
    // first frame in which each was seen. The limit of 240 frames ends the loop if one never
    // comes.
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        namespace Events = Zelvo::Ecs::EventSystem;
        if (fell < 0 && Events::HasEvent<StickHasFellEvent>(world())) fell = frame;
        if (gold < 0 && Events::HasEvent<GoldItemRemovedEvent>(world())) gold = frame;
        if (pause < 0 && Events::HasEvent<LevelPauseEvent>(world())) pause = frame;
    }
    // Without this, three events that never came would all be -1 and pass as equal.
    EXPECT_GE(fell, 0);
    EXPECT_EQ(gold, fell);
    EXPECT_EQ(pause, fell);
    EXPECT_EQ(Fallen(), 1);
}

}  // namespace
}  // namespace booster_test
