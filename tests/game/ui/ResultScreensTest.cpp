/*
 * Plays the end-of-level screens in a small game world, without loading the game's scene. Each
 * test adds just the systems it needs, builds a screen from plain objects, and drives it with
 * events, button clicks and ad results. A click on a claim button goes through the ads wrapper to
 * the back end, whose answer comes back as button states and new events. The usual order is to
 * send or click, then Dispatch, then Frame, and only then to look at what the systems did. Stage
 * counters and remote values are static, so the fixture sets them before each test.
 */
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/services/AdSdk.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/levels/Level.h"
#include "game/boosters/BoosterRewardSystem.h"
#include "game/core/LevelData.h"
#include "game/economy/MoneyEvents.h"
#include "game/economy/MoneySystem.h"
#include "game/flow/DelayedLevelEndSystem.h"
#include "game/flow/LevelStateEndSystem.h"
#include "game/services/AdsWrapper.h"
#include "game/services/OmbraAdsManager.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"
#include "game/ui/FailMenuSystem.h"
#include "game/ui/MoveCountUISystem.h"
#include "game/ui/MoveFailUIProvider.h"
#include "game/ui/SuccessMenuSystem.h"
#include "game/ui/TimeCountUISystem.h"
#include "game/ui/TimeFailUIProvider.h"
#include "tests/game/economy/GameWorldFixture.h"

namespace {

// A back end whose rewarded ads wait until the test answers them.
class HeldAds final : public IAdsManager {
  public:
    // While false, an ad request is refused and its callback is not kept.
    bool fill = true;
    // Holds one callback only: the one of the ad started last and not yet answered.
    ResultCallback pending;
    int started = 0;
    bool ShowRewarded(ResultCallback callback, int, int, RewardImpressionType) override {
        if (!fill) return false;
        ++started;
        pending = std::move(callback);
        return true;
    }
    // Call it only while an ad is pending. The callback is moved out and the field emptied before
    // the call, so a callback that starts another ad can store its own without losing it
    // afterwards.
    void Answer(OmbraRewardedAdResult result) {
        ResultCallback callback = std::move(pending);
        pending = nullptr;
        callback(result);
    }
    bool RewardedIsReady() const override { return fill; }
    // Interstitials are refused and their callback is dropped uncalled, so no test can wait on
    // one.
    bool ShowInterstitial(int, std::function<void()>) override { return false; }
    void LoadBanner() override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    void Dispose() override {}
};

}  // namespace

// Supplies the ads back end, builders for each screen and shortcuts for the events. A test that
// wants another back end calls UseAds again.
class ResultScreensTest : public GameWorldFixture {
  protected:
    void SetUp() override {
        // The amounts and times in the tests rest on these values: a base reward of 5, the claim
        // bar from level 6, and 1.75 s before the level ends.
        RemoteManager::LevelGainGold = 5;
        RemoteManager::SuccessGoldClaimLevel = 6;
        setting.delayEndTime = 1.75f;
        LevelData::levelStateIndex = 0;
        LevelData::levelStateCount = 0;
        UseAds(std::make_unique<HeldAds>());
    }
    // The stage test changes these statics; clearing them here keeps that from reaching tests
    // outside this fixture.
    void TearDown() override {
        LevelData::levelStateIndex = 0;
        LevelData::levelStateCount = 0;
    }
    void UseAds(std::unique_ptr<IAdsManager> manager) {
        // Taken before the manager is moved away below. It is a plain pointer into an object the
        // wrapper owns, and it is null when the manager is not a HeldAds.
        ads = dynamic_cast<HeldAds*>(manager.get());
        wrapper = std::make_unique<AdsWrapper>(std::move(manager), *dataManager);
        // The world gets a plain pointer, while the fixture keeps ownership through `wrapper`.
        Zelvo::Ecs::ZelvoInject::AddInjection(wrapper.get(), world);
    }

    engine::GameObject* Child(engine::GameObject* parent, const char* name, bool active = true) {
        engine::GameObject* o = scene->CreateGameObject(name, parent);
        o->SetActive(active);
        return o;
    }
    engine::ui::Button* NewButton(engine::GameObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<engine::ui::Button>();
    }
    engine::ui::Text* NewText(engine::GameObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<engine::ui::Text>();
    }
    // A screen root built hidden, so its provider starts with its fields set.
    template <class P>
    P& Screen(const char* name, const std::function<void(P&, engine::GameObject*)>& build) {
        engine::GameObject* root = scene->CreateGameObject(name);
        root->SetActive(false);
        P& provider = *root->AddComponent<P>();
        build(provider, root);
        root->SetActive(true);
        // This call comes after `build` has set the fields and the root is active, so Start finds
        // the buttons and texts in place.
        provider.Start();
        return provider;
    }
    SuccessMenuProvider& SuccessScreen() {
        return Screen<SuccessMenuProvider>(
            "SuccessMenu", [&](SuccessMenuProvider& p, engine::GameObject* root) {
                // The screen and its claim part begin hidden under an active root, so a test can
                // tell that a system has switched them on.
                p.value.parent = Child(root, "Screen", false);
                p.value.goldClaimParent = Child(p.value.parent, "GoldClaim", false);
                p.value.baseRevenueText = NewText(p.value.parent, "Reward");
                p.value.claimRevenueText = NewText(p.value.goldClaimParent, "Amount");
                p.claimButton = NewButton(p.value.goldClaimParent, "Claim");
                p.continueButton = NewButton(p.value.parent, "Continue");
            });
    }
    MoveFailUIProvider& MoveFailScreen() {
        return Screen<MoveFailUIProvider>("MoveFail", [&](MoveFailUIProvider& p, engine::GameObject* root) {
            p.value.parent = Child(root, "Screen", false);
            p.value.extraMoveText = NewText(p.value.parent, "Extra");
            // Despite its name, on this screen ClaimTimeButton is the one that offers extra moves.
            p.ClaimTimeButton = NewButton(p.value.parent, "Extra Moves");
            p.ContinueMoveButton = NewButton(p.value.parent, "Give Up");
        });
    }
    FailMenuProvider& FailScreen() {
        return Screen<FailMenuProvider>("FailMenu", [&](FailMenuProvider& p, engine::GameObject* root) {
            p.value.parent = Child(root, "Screen", false);
            p.tryAgainButton = NewButton(p.value.parent, "Try Again");
        });
    }
    // The level entity of a normal level with `extraMove` extra moves.
    void Level(int extraMove, LevelType type = LevelType::Normal) {
        // The component below takes the address of `record`, a member of the fixture. A second
        // call would therefore change the extra moves of the first level too.
        record.extraMove = extraMove;
        const engine::ecs::Entity e = world.CreateEntity();
        // The level number is read at this moment, so a test that needs a certain one has to set
        // GameData.level first.
        world.Set(e, LevelDataComponent{&record, dataManager->GameData.level, 0, type});
        world.Set(e, LevelStateComponent{LevelState::Paused});
    }
    // GameData.level has to be set beforehand, and to the level after the one won: 7 stands for a
    // win of level 6.
    void Win() {
        Send(LevelSuccessEvent{});
        Dispatch();
        Frame();
    }
    template <class E>
    bool Sent() {
        return hub().HasEvent<E>();
    }

    std::unique_ptr<AdsWrapper> wrapper;
    // Valid only as long as `wrapper` keeps the manager it was taken from.
    HeldAds* ads = nullptr;
    Zelvo::SceneLevel record;
};

TEST_F(ResultScreensTest, TheClaimBarShowsFromTheWinOfLevelSixOn) {
    Add<MoneySystem>();
    Add<Game::UI::System::SuccessMenuSystem>();
    SuccessMenuProvider& screen = SuccessScreen();
    // 6 - 1 = 5 is below the claim level of 6, so the bar stays hidden; the 7 set further down
    // gives 6, which reaches it.
    dataManager->GameData.level = 6;  // level 5 won
    Win();
    EXPECT_TRUE(screen.value.parent->activeSelf());
    EXPECT_FALSE(screen.value.goldClaimParent->activeSelf());
    // The amounts are read one frame after the screen has opened.
    Frame();
    EXPECT_EQ(screen.value.baseRevenueText->text, "5");
    EXPECT_EQ(screen.value.claimRevenueText->text, "0") << "no bar, no claimed amount";

    SuccessMenuProvider& next = SuccessScreen();
    dataManager->GameData.level = 7;  // level 6 won
    Win();
    EXPECT_TRUE(next.value.goldClaimParent->activeSelf());
}

TEST_F(ResultScreensTest, AWatchedClaimAtFourTimesFiveCreditsTwentyAndEndsTheLevelAfterTheDelay) {
    Add<MoneySystem>();
    Add<Zelvo::DelayedLevelEndSystem>();
    Add<Game::UI::System::SuccessMenuSystem>();
    SuccessMenuProvider& screen = SuccessScreen();
    dataManager->GameData.level = 7;
    Win();
    world.Set(world.CreateEntity(), MoneyClaimComponent{4});  // the bar's marker over 4x
    // This frame turns the marker's factor into the amount shown: 4 x 5 = 20.
    Frame();
    EXPECT_EQ(screen.value.claimRevenueText->text, "20");

    screen.claimButton->Click();
    EXPECT_FALSE(screen.claimButton->interactable);
    EXPECT_FALSE(screen.continueButton->interactable);
    screen.continueButton->Click();  // disabled: nothing happens
    Dispatch();
    // The click stops the claim bar at once, but money has to wait for the ad's result.
    EXPECT_TRUE(Sent<StopClaimMoneyEvent>());
    EXPECT_FALSE(Sent<MoneyEvent>());
    Frame();

    ads->Answer(OmbraRewardedAdResult::Finished);
    Dispatch();
    EXPECT_TRUE(Sent<OmbraRewardedAdResultEvent>());
    Frame();
    // The claimed 20 replaces the base reward; it is not added to it, which would give 25.
    EXPECT_EQ(dataManager->GameData.money, 20);
    // 105 frames make the full 1.75 s, and the loop checks 104 of them, about 1.733 s. The event
    // is then looked for two frames later.
    for (int i = 0; i < 104; ++i) {  // 1.75 s at 60 frames a second
        Frame();
        ASSERT_FALSE(Sent<LevelEndEvent>()) << "frame " << i;
    }
    Frame();
    Frame();
    EXPECT_TRUE(Sent<LevelEndEvent>());
    // Ending the level must not credit the reward a second time.
    EXPECT_EQ(dataManager->GameData.money, 20);
}

TEST_F(ResultScreensTest, ASkippedClaimGivesTheButtonsBackAndContinueCreditsOnlyTheBase) {
    Add<MoneySystem>();
    Add<Game::UI::System::SuccessMenuSystem>();
    SuccessMenuProvider& screen = SuccessScreen();
    dataManager->GameData.level = 7;
    Win();
    world.Set(world.CreateEntity(), MoneyClaimComponent{3});
    screen.claimButton->Click();
    ads->Answer(OmbraRewardedAdResult::Skipped);
    // Checked straight after the answer, with no Dispatch or Frame between: the ad's callback
    // itself gives the buttons back.
    EXPECT_TRUE(screen.claimButton->interactable);
    EXPECT_TRUE(screen.continueButton->interactable);
    Frame();
    EXPECT_EQ(dataManager->GameData.money, 0);

    screen.continueButton->Click();
    EXPECT_FALSE(screen.claimButton->interactable) << "a decline is final";
    Dispatch();
    Frame();
    // Only the base of 5 is paid, although the marker over 3x would have made it 15.
    EXPECT_EQ(dataManager->GameData.money, 5);
}

TEST_F(ResultScreensTest, AClaimThatCannotStartLeavesTheScreenAsItWas) {
    Add<Game::UI::System::SuccessMenuSystem>();
    SuccessMenuProvider& screen = SuccessScreen();
    dataManager->GameData.level = 7;
    Win();
    // The back end now refuses, so the click must neither disable the buttons nor send
    // StopClaimMoneyEvent.
    ads->fill = false;
    screen.claimButton->Click();
    EXPECT_TRUE(screen.claimButton->interactable);
    Dispatch();
    EXPECT_FALSE(Sent<StopClaimMoneyEvent>());
}

TEST_F(ResultScreensTest, AHungClaimAdTakesTheSkippedPathAfterTheTimeout) {
    // Time and the main-thread queue are shared by the whole process, so they are cleared before
    // this test and again at its end.
    engine::Time::Reset();
    engine::MainThreadQueue::Shared().Clear();
    engine::AdSdk sdk;
    engine::AdSdkSettings hang;
    hang.mode = engine::AdSdkMode::Hang;
    sdk.Reset(hang);
    // Removes the wrapper made in SetUp from the world, but the data manager and the settings go
    // with it. Those two are put back by hand, and UseAds then adds the new wrapper.
    Zelvo::Ecs::ZelvoInject::RemoveWorldInjections(world);
    Zelvo::Ecs::ZelvoInject::AddInjection(dataManager.get(), world);
    Zelvo::Ecs::ZelvoInject::AddInjection(&setting, world);
    UseAds(std::make_unique<OmbraAdsManager>(nullptr, sdk));
    // Moves only the host's clock and queue, in steps of 0.1 s: one second is 10 steps. The world
    // itself gets no frame, so whatever changes on the screen comes from the ad side.
    auto hostSeconds = [](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            engine::Time::BeginFrame(0.1f);
            engine::MainThreadQueue::Shared().Drain();
            engine::Time::EndFrame();
        }
    };
    hostSeconds(1);  // the SDK's first load
    ASSERT_TRUE(sdk.IsRewardedAdAvailable())
        << sdk.isInitialized() << engine::MainThreadQueue::Shared().pending();

    SuccessMenuProvider& screen = SuccessScreen();
    // Shown by hand, because this test adds no system that would open the screen.
    screen.value.parent->SetActive(true);
    screen.value.goldClaimParent->SetActive(true);
    screen.claimButton->Click();
    ASSERT_FALSE(screen.claimButton->interactable) << "the ad started";
    // After 29 s the ad still counts as running; two more seconds bring the total to 31, by which
    // the timeout must have struck.
    hostSeconds(29);
    EXPECT_FALSE(screen.continueButton->interactable);
    hostSeconds(2);
    EXPECT_TRUE(screen.claimButton->interactable);
    EXPECT_TRUE(screen.continueButton->interactable);
    // The ads manager was given `sdk`, a local of this test, while `wrapper` is a fixture member
    // that would live longer. It has to go before `sdk` does.
    wrapper.reset();
    engine::Time::Reset();
    engine::MainThreadQueue::Shared().Clear();
}

TEST_F(ResultScreensTest, ExtraMovesAfterAWatchedAdRestartTheCounterAndCloseTheScreen) {
    Add<BoosterRewardSystem>();
    Add<Game::UI::System::MoveCountUISystem>();
    MoveFailUIProvider& screen = MoveFailScreen();
    Level(5);
    const engine::ecs::Entity counter = world.CreateEntity();
    // The counter stands at 0 moves and is not started, the state in which the level has run out.
    world.Set(counter, MoveCountComponent{0, 8, 0, false});
    Send(MoveCountFinishEvent{});
    Dispatch();
    Frame();
    EXPECT_TRUE(screen.value.parent->activeSelf());
    EXPECT_EQ(screen.value.extraMoveText->text, "+5 Moves");

    screen.ClaimTimeButton->Click();
    EXPECT_FALSE(screen.ContinueMoveButton->interactable);
    ads->Answer(OmbraRewardedAdResult::Finished);
    // The answer frees the buttons directly, while closing the screen and adding the moves wait
    // for the Dispatch and Frame below.
    EXPECT_TRUE(screen.ClaimTimeButton->interactable);
    Dispatch();
    Frame();
    EXPECT_FALSE(screen.value.parent->activeSelf());
    EXPECT_EQ(world.Get<MoveCountComponent>(counter).moveCount, 5);
    EXPECT_TRUE(world.Get<MoveCountComponent>(counter).isStart);
}

TEST_F(ResultScreensTest, ContinuesAddNothingOnBossOrChallengeLevelsAndTimeContinuesAddTheScreensAmount) {
    Add<BoosterRewardSystem>();
    Level(5, LevelType::Boss);
    const engine::ecs::Entity counter = world.CreateEntity();
    // The two running flags start as the opposite of what is expected at the end, so each check
    // proves a change: moves go from false to true, time from true to false.
    world.Set(counter, MoveCountComponent{0, 8, 0, false});
    world.Set(counter, TimeCountComponent{0, 60, true});
    Send(BoostMoveEvent{});
    Send(BoostTimeEvent{});
    Dispatch();
    Frame();
    // The record offers 5 extra moves, yet a boss level adds none; the counter is merely started
    // again.
    EXPECT_EQ(world.Get<MoveCountComponent>(counter).moveCount, 0);
    EXPECT_TRUE(world.Get<MoveCountComponent>(counter).isStart);
    EXPECT_FALSE(world.Get<TimeCountComponent>(counter).isStart);
    // The expected time is asked of ExtraTime itself, so the test still holds when that amount is
    // changed.
    EXPECT_FLOAT_EQ(world.Get<TimeCountComponent>(counter).count,
                    BoosterRewardSystem::ExtraTime(LevelDataComponent{&record, 1, 0, LevelType::Boss}));
}

TEST_F(ResultScreensTest, ASkippedExtraMoveFailsTheLevelAndShowsTheFailScreen) {
    Add<Game::UI::System::FailMenuSystem>();
    MoveFailUIProvider& screen = MoveFailScreen();
    FailMenuProvider& fail = FailScreen();
    Level(5);
    // Opened by hand, since the system that reacts to the end of the moves is not added here.
    screen.value.parent->SetActive(true);
    screen.ClaimTimeButton->Click();
    ads->Answer(OmbraRewardedAdResult::Skipped);
    EXPECT_TRUE(screen.ClaimTimeButton->interactable);
    // No Frame is needed for these two events: the skipped ad sends them itself. The fail screen,
    // however, is opened by a system and needs the Frame below.
    Dispatch();
    EXPECT_TRUE(Sent<LevelFailEvent>());
    EXPECT_TRUE(Sent<LevelEndEvent>());
    Frame();
    EXPECT_TRUE(fail.value.parent->activeSelf());

    fail.tryAgainButton->Click();
    Dispatch();
    EXPECT_TRUE(Sent<LevelEndEvent>());
}

TEST_F(ResultScreensTest, GivingUpOnTheSecondStageRestartsFromTheFirst) {
    Add<LevelStateEndSystem>();
    MoveFailUIProvider& screen = MoveFailScreen();
    Level(5);
    // Two stages with the index at 1, so the player gives up on the second.
    LevelData::levelStateCount = 2;
    LevelData::levelStateIndex = 1;
    screen.value.parent->SetActive(true);
    screen.ContinueMoveButton->Click();
    Dispatch();
    Frame();
    EXPECT_EQ(LevelData::levelStateIndex, 0);
    EXPECT_TRUE(Sent<LevelFailEvent>());
    EXPECT_TRUE(Sent<LevelEndEvent>());
}

TEST_F(ResultScreensTest, TheOutOfTimeScreenClosesOnTheTapAndAWatchedAdGivesTime) {
    Add<Game::UI::System::TimeCountUISystem>();
    TimeFailUIProvider& screen =
        Screen<TimeFailUIProvider>("TimeFail", [&](TimeFailUIProvider& p, engine::GameObject* root) {
            p.value.parent = Child(root, "Screen", false);
            p.value.extraTimeText = NewText(p.value.parent, "Extra");
            p.ClaimTimeButton = NewButton(p.value.parent, "Extra Time");
            p.ContinueTimeButton = NewButton(p.value.parent, "Give Up");
        });
    Level(0);
    Send(TimeCountFinishEvent{});
    Dispatch();
    Frame();
    EXPECT_TRUE(screen.value.parent->activeSelf());
    EXPECT_EQ(screen.value.extraTimeText->text, "+0 Secs");

    screen.ClaimTimeButton->Click();
    Dispatch();
    Frame();
    // The screen is already hidden while the ad is still unanswered, and yet the answer must reach
    // it and send BoostTimeEvent.
    EXPECT_FALSE(screen.value.parent->activeSelf());
    ads->Answer(OmbraRewardedAdResult::Finished);
    EXPECT_TRUE(screen.ClaimTimeButton->interactable);
    Dispatch();
    EXPECT_TRUE(Sent<BoostTimeEvent>());
    EXPECT_FALSE(Sent<LevelFailEvent>());
}
