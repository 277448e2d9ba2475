/*
 * Exercises the gold economy in a bare world: crediting revenue, counting the label up or down,
 * bursting coins, shaking the counter and sweeping the claim bar. The derived fixtures fill the
 * settings and build the scene objects, then add the system they need or drive a component by
 * hand. An event has to pass a Dispatch before a system can read it, and the swap that closes each
 * Frame retires it, so the usual order is send, Dispatch, Frame, check. Time moves only by the
 * step handed to Frame or Tick, which makes the expected values exact.
 */
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/economy/CoinParticleProvider.h"
#include "game/economy/GoldClaimObject.h"
#include "game/economy/MoneyAnimSystem.h"
#include "game/economy/MoneyEvents.h"
#include "game/economy/MoneySystem.h"
#include "game/economy/MoneyTextProvider.h"
#include "game/economy/MoneyTextSystem.h"
#include "game/services/HapticComponent.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "tests/game/economy/GameWorldFixture.h"

class MoneyTest : public GameWorldFixture {
  protected:
    // Every call makes a new entity, so records pile up and their order of creation decides which
    // is the newest.
    void Revenue(int base) { world.Set(world.CreateEntity(), MoneyRevenueComponent{base}); }
    void Claim(int factor) { world.Set(world.CreateEntity(), MoneyClaimComponent{factor}); }
    int money() const { return dataManager->GameData.money; }
};

TEST_F(MoneyTest, ClaimCreditsTheNewestRevenueTimesTheNewestFactorAndDeclineTheBase) {
    struct Case {
        const char* name;
        std::vector<int> revenues, factors;
        bool claim;
        int credited;
    };
    // A missing record counts as 1, for the revenue as well as for the factor: nothing at all
    // credits 1 * 1 = 1, and 5 gold without a bar 5 * 1 = 5. With several records only the last of
    // each kind counts, 7 * 4 = 28, and a decline leaves the factor out.
    const Case cases[] = {
        {"claim, no records", {}, {}, true, 1},   {"claim, no claim bar", {5}, {}, true, 5},
        {"claim 5 at 3x", {5}, {3}, true, 15},    {"claim, newest records win", {5, 7}, {2, 4}, true, 28},
        {"decline, no record", {}, {}, false, 1}, {"decline ignores the bar", {5}, {4}, false, 5},
    };
    Add<MoneySystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds of record and the balance start clean in each case. A 7 carried over from the
        // newest-records case would otherwise be the revenue of the decline that expects 1.
        Zelvo::Ecs::Query<MoneyRevenueComponent>(world).RemoveAllEntities();
        Zelvo::Ecs::Query<MoneyClaimComponent>(world).RemoveAllEntities();
        dataManager->GameData.money = 0;
        for (int r : c.revenues) Revenue(r);
        for (int f : c.factors) Claim(f);
        if (c.claim)
            Send(ClaimMoneyEvent{});
        else
            Send(MoneyEvent{});
        Dispatch();
        Frame();
        EXPECT_EQ(money(), c.credited);
    }
}

TEST_F(MoneyTest, AWinAndAGoldItemInOneFrameLeaveTwoRevenueRecords) {
    // Equal amounts on purpose: two records must remain even when their values could be mistaken
    // for one.
    RemoteManager::LevelGainGold = 5;
    RemoteManager::GoldItemGainGold = 5;
    Add<MoneySystem>();
    Send(LevelSuccessEvent{});
    Send(GoldItemRemovedEvent{});
    Dispatch();
    Frame();
    EXPECT_EQ(Count<MoneyRevenueComponent>(), 2);
    EXPECT_EQ(money(), 0);  // nothing is credited until the player chooses
}

// Wires one label to the provider and the text system. Delay and count both last 0.5 s, so a step
// of 0.25 s is half of either.
class MoneyCounterTest : public MoneyTest {
  protected:
    void SetUp() override {
        setting.moneyAnimationTime = 0.5f;
        setting.moneyIncreaseDelayTime = 0.5f;
        label = &Object<engine::ui::Text>("Amount");
        auto* provider = label->gameObject()->AddComponent<MoneyTextProvider>();
        provider->value.moneyText = label;
        provider->OnDisable();  // the component was enabled before its field was set
        provider->OnEnable();
        Add<MoneyTextSystem>();
    }
    engine::ui::Text* label = nullptr;
};

TEST_F(MoneyCounterTest, ACounterShowsTheBalanceWhenItAppearsAndAtLevelLoad) {
    // No frame has run yet, so this text comes from enabling the provider and not from the system.
    EXPECT_EQ(label->text, "0");
    // Written straight into the record, without EarnMoney, so the level load alone has to refresh
    // the label.
    dataManager->GameData.money = 42;
    Send(LevelLoadedEvent{.level = 3});
    Dispatch();
    Frame();
    EXPECT_EQ(label->text, "42");
}

TEST_F(MoneyCounterTest, CountsUpAfterTheDelayWhileTheBalanceIsAboveZero) {
    // This direct write leaves the label at 0. The count later starts from 10, the balance before
    // the gain, and not from the shown text: from 0 the halfway value would be 15, not 20.
    dataManager->GameData.money = 10;
    Frame();
    dataManager->EarnMoney(20);  // 10 -> 30
    Dispatch();
    Frame(0.25f);  // the update is read
    Frame(0.25f);  // 0.25 s of the delay left
    EXPECT_EQ(label->text, "0") << "no count before the delay is over";
    Frame(0.25f);  // the delay is over: a quarter second of 0.5, 10 + 20 * 0.5
    EXPECT_EQ(label->text, "20");
    // This step overshoots, 0.25 + 0.5 s of a 0.5 s count. The value stops at the balance of 30
    // instead of running on to 40, and the animation record goes away.
    Frame(0.5f);
    EXPECT_EQ(label->text, "30");
    EXPECT_EQ(Count<MonetTextAnimationComponent>(), 0);
}

TEST_F(MoneyCounterTest, APaymentLeavingNoGoldCountsDownAtOnce) {
    dataManager->GameData.money = 30;
    // The balance after the payment is 0, which is what skips the delay that the gain above had to
    // wait for.
    dataManager->EarnMoney(-30);
    Dispatch();
    Frame(0.25f);  // the update is read
    Frame(0.25f);  // no delay: this frame already counts, 30 - 30 * 0.5
    EXPECT_EQ(label->text, "15");
    Frame(0.5f);
    EXPECT_EQ(label->text, "0");
}

TEST_F(MoneyCounterTest, AGainBurstsCoinsFromTheClaimBarAfterAClaimElseFromTheDefaultPoint) {
    EXPECT_EQ(MoneyTextSystem::CoinCount(4), 6);
    EXPECT_EQ(MoneyTextSystem::CoinCount(40), 10);
    EXPECT_EQ(MoneyTextSystem::CoinCount(200), 30);

    auto& emitter = Object<engine::ui::UIParticleSystem>("Coins");
    auto& emitterRect = *emitter.gameObject()->AddComponent<engine::ui::RectTransform>();
    auto& bar = Object<engine::ui::RectTransform>("Bar");
    auto& reward = Object<engine::ui::RectTransform>("Reward");
    // All three rects get the same layout below, so differences between anchored positions carry
    // over to emission origins.
    emitterRect.anchoredPosition = {100, 100};
    bar.anchoredPosition = {300, 500};
    reward.anchoredPosition = {150, 120};
    for (engine::ui::RectTransform* r : {&emitterRect, &bar, &reward})
        r->Layout({0, 0, 1080, 1920}, engine::render::Affine2::Identity(), {0, 0});
    world.Set(world.CreateEntity(), CoinParticleComponent{&emitter, bar.gameObject(), reward.gameObject()});

    // This tag sends the next burst from the bar. It is used up by that burst, so the gain further
    // down starts from the reward object.
    world.Set(world.CreateEntity(), MonetClaimActiveComponent{});
    dataManager->EarnMoney(40);
    Dispatch();
    Frame();
    EXPECT_EQ(emitter.burstCount, 10);
    EXPECT_TRUE(emitter.isPlaying());
    const engine::Vector2 fromBar = emitter.emissionOrigin;
    EXPECT_EQ(Count<MonetClaimActiveComponent>(), 0) << "the claim tag is used once";

    emitter.Stop();
    dataManager->EarnMoney(4);
    dataManager->EarnMoney(-2);  // a payment bursts nothing
    Dispatch();
    Frame();
    // Exactly CoinCount(4): neither the 10 coins of the first burst nor the payment in the same
    // frame changes it.
    EXPECT_EQ(emitter.burstCount, 6);
    // Bar minus reward: 300 - 150 = 150 across and 500 - 120 = 380 up. The emitter's own offset
    // drops out of the difference.
    EXPECT_FLOAT_EQ(fromBar.x - emitter.emissionOrigin.x, 150);
    EXPECT_FLOAT_EQ(fromBar.y - emitter.emissionOrigin.y, 380);
}

TEST_F(MoneyTest, EveryLandedCoinAsksForALightTap) {
    auto& provider = Object<CoinParticleProvider>("Coins");
    provider.CoinEachEnd();
    world.Commit();
    // The expectations inside the loop would pass unseen if the query were empty, so the visits
    // are counted as well.
    int taps = 0;
    Zelvo::Ecs::Query<HapticComponent>(world).ForEach([&](engine::ecs::Entity, HapticComponent& h) {
        EXPECT_EQ(h.hapticTypes, HapticPreset::LightImpact);
        EXPECT_FLOAT_EQ(h.intervalTime, 0.05f);
        ++taps;
    });
    EXPECT_EQ(taps, 1);
}

// The linear curve makes the offset simply progress * 20, with a full shake lasting 0.5 s. The
// component refers to the label, but the rect that moves is its parent.
class MoneyShakeTest : public MoneyTest {
  protected:
    void SetUp() override {
        setting.moneyShakeAnimTime = 0.5f;
        setting.moneyShakeAnimMagnitude = 20;
        setting.moneyShakeAnim = engine::AnimationCurve::Linear(0, 0, 1, 1);
        counter = &Object<engine::ui::RectTransform>("Counter");
        counter->anchoredPosition = {100, 50};
        auto& label = Object<engine::ui::Text>("Amount", counter->gameObject());
        world.Set(world.CreateEntity(), MoneyTextComponent{&label});
        Add<MoneyAnimSystem>();
    }
    engine::ui::RectTransform* counter = nullptr;
};

TEST_F(MoneyShakeTest, ShakesTheCounterOnceAndASecondRefusalDoesNotRestartIt) {
    Send(NotEnoughMoneyEvent{});
    Dispatch();
    Frame(0.1f);  // the shake is given
    Frame(0.1f);  // first visit: the start position is taken
    // The visit that takes the start position adds no time, so the shake is 0.25 s in here: 0.25 /
    // 0.5 = 0.5 of the magnitude.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(counter->anchoredPosition.x, 100 + 0.5f * 20);

    Send(NotEnoughMoneyEvent{});
    Send(NotEnoughMoneyEvent{});
    Dispatch();
    Frame(0.2f);  // 0.45 s in: still the first shake
    EXPECT_FLOAT_EQ(counter->anchoredPosition.x, 100 + 0.9f * 20);
    Frame(0.1f);  // past its end
    // At 0.55 s the shake is over and its record is removed without another write to the position.
    EXPECT_EQ(Count<MoneyAnimComponent>(), 0);
    EXPECT_FLOAT_EQ(counter->anchoredPosition.x, 100 + 0.9f * 20) << "left where the last frame put it";
}

// The limits lie 500 apart and hold five segments of 100 each. The bar is driven through Tick
// alone, with no system added, and Start runs only after its fields are filled.
class GoldClaimTest : public MoneyTest {
  protected:
    void SetUp() override {
        setting.goldClaimBarTextSize = 40;
        setting.goldClaimBarTextScaleSize = 1.5f;
        auto& left = Object<engine::ui::RectTransform>("Left");
        auto& right = Object<engine::ui::RectTransform>("Right");
        auto& marker = Object<engine::ui::RectTransform>("Marker");
        left.anchoredPosition = {-250, 0};
        right.anchoredPosition = {250, 0};
        markerRect = &marker;
        bar = scene->CreateGameObject("Bar")->AddComponent<GoldClaimObject>();
        bar->leftLimit = left.gameObject();
        bar->rightLimit = right.gameObject();
        bar->arrowObject = marker.gameObject();
        bar->claimFactorList = {2, 3, 4, 3, 2};
        for (int i = 0; i < 5; ++i) {
            labels.push_back(&Object<engine::ui::Text>("Label"));
            labels.back()->fontSize = 40;
        }
        bar->claimFactorTextList = labels;
        bar->animationTime = 1;
        bar->claimStep = 5;
        bar->Start();
    }
    // Reads the factor from the bar's own claim entity; it stays 0 until the first Tick selects a
    // segment.
    int factor() { return world.Get<MoneyClaimComponent>(bar->claimEntity()).claimFactor; }

    GoldClaimObject* bar = nullptr;
    engine::ui::RectTransform* markerRect = nullptr;
    std::vector<engine::ui::Text*> labels;
};

TEST_F(GoldClaimTest, TheMarkerSweepsBothWaysAndOnTheRightLimitSelectsTheLastSegment) {
    EXPECT_EQ(factor(), 0);
    // One sweep takes 1 s: -250 + 500 * 0.5 = 0, which is 250 from the left limit and so in
    // segment 2. Its label grows to 40 * 1.5 = 60.
    bar->Tick(0.5f);  // the middle segment
    EXPECT_FLOAT_EQ(markerRect->anchoredPosition.x, 0);
    EXPECT_EQ(factor(), 4);
    EXPECT_EQ(labels[2]->fontSize, 60);

    // 500 / 100 gives 5, one past the last index, so the selection has to be held at segment 4.
    // The label left behind returns to 40.
    bar->Tick(0.5f);  // exactly on the right limit: the last segment, and the sweep turns
    EXPECT_FLOAT_EQ(markerRect->anchoredPosition.x, 250);
    EXPECT_EQ(factor(), 2);
    EXPECT_EQ(labels[4]->fontSize, 60);
    EXPECT_EQ(labels[2]->fontSize, 40);

    // 250 - 500 * 0.3 = 100, which is 350 from the left limit: segment 3, factor 3.
    bar->Tick(0.3f);  // back towards the left
    EXPECT_FLOAT_EQ(markerRect->anchoredPosition.x, 100);
    EXPECT_EQ(factor(), 3);
}

TEST_F(GoldClaimTest, TheClaimAdStartOrADeclineFreezesTheBarForGood) {
    for (bool decline : {false, true}) {
        SCOPED_TRACE(decline ? "decline" : "claim ad started");
        bar->Start();
        bar->Tick(0.5f);
        if (decline)
            Send(MoneyEvent{});
        else
            Send(StopClaimMoneyEvent{});
        Dispatch();
        // The event is looked at before the marker moves. A running bar would reach 150 in this
        // step, the last segment with factor 2.
        bar->Tick(0.3f);
        Dispatch();  // the event is gone; the bar stays frozen
        bar->Tick(0.3f);
        EXPECT_FLOAT_EQ(markerRect->anchoredPosition.x, 0);
        EXPECT_EQ(factor(), 4);
    }
}
