/*
 * Checks when ads are shown and which callback, timer value and event follow from them. AdsWrapper
 * is driven over three back ends: a counting stub, the null manager and the production manager on
 * a simulated SDK. The tests move time by hand, and the SDK's answers arrive only when the main
 * thread queue is drained, so a test must run frames before it looks at an outcome. The ad timer,
 * the stage index, the clock and the queue are shared by the whole process and are therefore reset
 * around each test. The last test covers how the SDK's settings are read from text.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AdSdk.h"
#include "engine/services/MainThreadQueue.h"
#include "game/core/LevelData.h"
#include "game/services/AdsSystem.h"
#include "game/services/AdsWrapper.h"
#include "game/services/NullAdsManager.h"
#include "game/services/OmbraAdsManager.h"
#include "game/services/RemoteManager.h"
#include "game/types/LevelEvents.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// A back end that counts interstitials and can refuse them.
class CountingAds final : public IAdsManager {
  public:
    int interstitials = 0;
    // When false, ShowInterstitial returns false before it counts or stores anything, as a back
    // end with no ad ready would.
    bool fill = true;
    // Kept instead of called, so the test decides when the ad is closed.
    std::function<void()> dismiss;
    bool ShowRewarded(ResultCallback, int, int, RewardImpressionType) override { return false; }
    bool RewardedIsReady() const override { return false; }
    bool ShowInterstitial(int, std::function<void()> d) override {
        if (!fill) return false;
        ++interstitials;
        dismiss = std::move(d);
        return true;
    }
    void LoadBanner() override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    void Dispose() override {}
};

}  // namespace

class AdsTest : public ServicesFixture {
  protected:
    // These values are static and outlive a test; a timer left at 61, for example, would let the
    // next test show an ad too early.
    void SetUp() override {
        AdsWrapper::adTimer = 0;
        LevelData::levelStateIndex = 0;
        LevelData::nextLevelType = LevelType::Normal;
        engine::Time::Reset();
        engine::MainThreadQueue::Shared().Clear();
    }
    void TearDown() override {
        AdsWrapper::adTimer = 0;
        LevelData::levelStateIndex = 0;
        engine::Time::Reset();
        engine::MainThreadQueue::Shared().Clear();
    }
    // One frame of the host: time moves on, the SDK's answers are drained.
    static void HostFrames(engine::AdSdk&, float seconds, float dt = 0.1f) {
        // Adding a float step many times drifts a little from the exact sum. The small margin
        // keeps a sum that lands just under the target from costing one extra frame. With 29.5
        // seconds and steps of 0.5, exactly 59 frames run.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            engine::Time::BeginFrame(dt);
            engine::MainThreadQueue::Shared().Drain();
            engine::Time::EndFrame();
        }
    }
};

// Tries the pacing rules around their limits, with a fresh wrapper and a preset timer for each
// case.
TEST_F(AdsTest, InterstitialPacing) {
    struct Case {
        const char* name;
        int level;  // already raised by the win
        float timer;
        int stage;
        bool shown;
    };
    // The level is the one after the win: 10 means level 9 was just won and shows nothing, 11
    // means level 10 was won and may show an ad once the timer is over 60. For a stage change the
    // level has not moved, and the limit lies between 100 and 101.
    const Case cases[] = {
        {"levels 1 to 9 never", 10, 500, 0, false},
        {"level 10 won after a minute", 11, 60.5f, 0, true},
        {"exactly a minute is not more", 11, 60, 0, false},
        {"stage change before level 101", 100, 500, 1, false},
        {"stage change from level 101 on", 101, 500, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ads = std::make_unique<CountingAds>();
        // Taken before the pointer is moved into the wrapper. The object itself stays where it is,
        // so the reference holds as long as the wrapper lives.
        CountingAds& counter = *ads;
        AdsWrapper wrapper(std::move(ads), *dataManager);
        dataManager->GameData.level = c.level;
        LevelData::levelStateIndex = c.stage;
        AdsWrapper::adTimer = c.timer;
        wrapper.ShowInterstitial(AdCodes::InterstitialLevelComplete);
        EXPECT_EQ(counter.interstitials, c.shown ? 1 : 0);
        // The timer goes back to 0 only when an ad was really shown; a refused request keeps the
        // time already gathered.
        EXPECT_FLOAT_EQ(AdsWrapper::adTimer, c.shown ? 0 : c.timer);
    }
}

TEST_F(AdsTest, TwoLevelEndsThirtySecondsApartShowOneInterstitial) {
    auto ads = std::make_unique<CountingAds>();
    CountingAds& counter = *ads;
    AdsWrapper wrapper(std::move(ads), *dataManager);
    dataManager->GameData.level = 20;
    AdsSystem system;
    system.World = &world;
    system._adsWrapper = &wrapper;
    // Sends the event, makes it readable, then runs the system with a step of zero seconds so that
    // the level end is handled without adding to the ad timer.
    auto levelEnd = [&] {
        hub().SendEvent(LevelEndEvent{});
        hub().DispatchEvents();
        Run(system, 0);
        hub().DispatchEvents();
    };
    // 61 seconds are just over the minute that pacing asks for.
    Run(system, 61);  // a minute of play
    levelEnd();
    counter.dismiss();
    // Only 30 seconds have gathered since the first ad, so the second level end shows nothing and
    // leaves the timer at 30.
    Run(system, 30);
    levelEnd();
    EXPECT_EQ(counter.interstitials, 1);
    EXPECT_FLOAT_EQ(AdsWrapper::adTimer, 30);

    counter.fill = false;  // not ready: dropped, nothing queued for later
    // 30 and 40 seconds make 70, so pacing would allow an ad and only the back end's refusal stops
    // it. The count staying at 1 after the next second shows that the request was not kept.
    Run(system, 40);
    levelEnd();
    counter.fill = true;
    Run(system, 1);
    EXPECT_EQ(counter.interstitials, 1);
}

// The callbacks are checked right after the call with no frame in between, so the reward must be
// given before ShowRewarded returns. The result event still needs a dispatch before it can be
// read.
TEST_F(AdsTest, TheNullManagerRewardsAtOnceAndStillReportsAndResetsTheTimer) {
    AdsWrapper wrapper(std::make_unique<NullAdsManager>(), *dataManager);
    AdsWrapper::adTimer = 45;
    int watched = 0, skipped = 0;
    EXPECT_TRUE(wrapper.ShowRewarded([&] { ++watched; }, [&] { ++skipped; }, AdCodes::RewardedCategoryIncome,
                                     AdCodes::RewardedSourceNormalLevel, RewardImpressionType::rw_claim_3x));
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(skipped, 0);
    EXPECT_FLOAT_EQ(AdsWrapper::adTimer, 0);
    hub().DispatchEvents();
    ASSERT_EQ(hub().ListenEvent<OmbraRewardedAdResultEvent>().size(), 1u);
    EXPECT_EQ(hub().ListenEvent<OmbraRewardedAdResultEvent>()[0].result, OmbraRewardedAdResult::Finished);
}

// Adds a simulated SDK of the test's own, which puts its answers on the shared queue.
class ProductionAdsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        sdk.Reset(settings);
    }
    void TearDown() override {
        // The SDK is reset before the base class clears the queue, so an answer still waiting
        // there is dropped and not run in a later test.
        sdk.Reset();
        AdsTest::TearDown();
    }
    // A wrapper over the production manager on this test's SDK, after the SDK's first load.
    std::unique_ptr<AdsWrapper> Wrapper() {
        auto wrapper =
            std::make_unique<AdsWrapper>(std::make_unique<OmbraAdsManager>(nullptr, sdk), *dataManager);
        // Goes one frame of 0.1 seconds past the load time, so the first load has been answered
        // when the wrapper is handed out.
        HostFrames(sdk, settings.loadTime + 0.1f);
        return wrapper;
    }
    struct Outcome {
        bool started = false;
        int watched = 0, skipped = 0;
    };
    // Asks for a rewarded ad and runs frames for the given time. The callbacks write to the local
    // outcome by reference, so the wait must be long enough for the ad's answer to arrive before
    // this returns.
    Outcome Rewarded(AdsWrapper& wrapper, float wait) {
        Outcome o;
        o.started = wrapper.ShowRewarded(
            [&o] { ++o.watched; }, [&o] { ++o.skipped; }, AdCodes::RewardedCategoryBooster,
            AdCodes::RewardedSourceSpecialLevel, RewardImpressionType::rw_get_move);
        HostFrames(sdk, wait);
        return o;
    }

    engine::AdSdkSettings settings;
    engine::AdSdk sdk{engine::MainThreadQueue::Shared()};
};

TEST_F(ProductionAdsTest, RewardedOutcomesOfTheSimulatedSdkReachTheRightAction) {
    struct Case {
        engine::AdSdkMode mode;
        bool started;
        int watched, skipped;
    };
    // A started ad ends in exactly one of the two actions, and a failure after the start counts as
    // skipped. Without fill nothing starts and neither action runs.
    const Case cases[] = {
        {engine::AdSdkMode::Fill, true, 1, 0},
        {engine::AdSdkMode::Skipped, true, 0, 1},
        {engine::AdSdkMode::FailAfterStart, true, 0, 1},
        {engine::AdSdkMode::NoFill, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.mode));
        settings.mode = c.mode;
        // SetUp already passed on the old settings, so a changed mode takes effect only through
        // another reset. The last case expects an empty impression and category -1 after earlier
        // cases recorded theirs, so the reset has to clear the record as well.
        sdk.Reset(settings);
        auto wrapper = Wrapper();
        // A value other than 0 is needed to tell a timer that was reset from one left alone.
        AdsWrapper::adTimer = 50;
        const Outcome o = Rewarded(*wrapper, settings.showTime + 0.2f);
        EXPECT_EQ(o.started, c.started);
        EXPECT_EQ(o.watched, c.watched);
        EXPECT_EQ(o.skipped, c.skipped);
        EXPECT_FLOAT_EQ(AdsWrapper::adTimer, c.started ? 0 : 50);
        EXPECT_EQ(sdk.record().lastImpression, c.started ? "rw_get_move" : "");
        EXPECT_EQ(sdk.record().lastCategory, c.started ? AdCodes::RewardedCategoryBooster : -1);
    }
}

TEST_F(ProductionAdsTest, AHungRewardedAdIsReportedFailedAfterTheTimeoutAndALateResultIsDropped) {
    settings.mode = engine::AdSdkMode::Hang;
    settings.rewardedResultTimeout = 30;
    sdk.Reset(settings);
    auto wrapper = Wrapper();
    int watched = 0, skipped = 0;
    ASSERT_TRUE(wrapper->ShowRewarded([&] { ++watched; }, [&] { ++skipped; }, AdCodes::RewardedCategoryIncome,
                                      AdCodes::RewardedSourceNormalLevel, RewardImpressionType::rw_claim_3x));
    // 59 frames of half a second stop at 29.5, just short of the 30 second limit. The two frames
    // after that reach 30.5 and must bring the failure, once.
    HostFrames(sdk, 29.5f, 0.5f);
    EXPECT_EQ(skipped, 0) << "still waiting";
    HostFrames(sdk, 1, 0.5f);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(watched, 0);
    hub().DispatchEvents();
    ASSERT_EQ(hub().ListenEvent<OmbraRewardedAdResultEvent>().size(), 1u);
    EXPECT_EQ(hub().ListenEvent<OmbraRewardedAdResultEvent>()[0].result, OmbraRewardedAdResult::Failed);
}

TEST_F(ProductionAdsTest, TheBannerLoadsOnceTheSdkReportsItIsReadyAndADisposedWrapperHearsNothing) {
    // The installer's wrapper runs on the process's SDK.
    engine::AdSdk& shared = engine::AdSdk::Shared();
    // This SDK is shared by the process, so the test sets it up here and resets it at its end.
    shared.Reset(settings);
    auto wrapper = std::make_unique<AdsWrapper>(false, "", *dataManager);
    EXPECT_FALSE(shared.bannerVisible());
    HostFrames(shared, settings.loadTime + 0.1f);
    EXPECT_TRUE(shared.bannerVisible());
    EXPECT_EQ(shared.bannerColor(), "#ffffff");

    int answers = 0;
    // Both callbacks raise the same counter, so an answer of either kind after the wrapper is gone
    // would be noticed.
    ASSERT_TRUE(wrapper->ShowRewarded([&] { ++answers; }, [&] { ++answers; }, 3, 0,
                                      RewardImpressionType::rw_claim_3x));
    wrapper.reset();  // the level ends while the ad plays
    HostFrames(shared, settings.showTime + 0.5f);
    EXPECT_EQ(answers, 0);
    shared.Reset();
}

TEST(AdSdkSettingsTest, ABrokenFileNamesTheFileAndMemberAndTheDefaultsApply) {
    const engine::AdSdkSettings good = engine::AdSdkSettings::FromText(
        R"({"mode": "hang", "rewardedResultTimeout": 5, "appKey": "k"})", "ads.json");
    EXPECT_EQ(good.mode, engine::AdSdkMode::Hang);
    EXPECT_FLOAT_EQ(good.rewardedResultTimeout, 5);

    struct Case {
        const char* text;
        const char* member;
    };
    // Each text has one bad member: an unknown mode name, text in place of a number, a timeout of
    // zero and a member that is not known. The defaults that must then apply are Fill and 30
    // seconds.
    for (const Case& c :
         {Case{R"({"mode": "sometimes"})", "mode"}, Case{R"({"loadTime": "soon"})", "loadTime"},
          Case{R"({"rewardedResultTimeout": 0})", "rewardedResultTimeout"},
          Case{R"({"colour": 1})", "colour"}}) {
        SCOPED_TRACE(c.text);
        // The capture must exist before the settings are parsed, since the complaint is logged
        // during that call.
        engine::ScopedLogCapture log;
        const engine::AdSdkSettings s = engine::AdSdkSettings::FromText(c.text, "/data/ads.json");
        EXPECT_EQ(s.mode, engine::AdSdkMode::Fill);
        EXPECT_FLOAT_EQ(s.rewardedResultTimeout, 30);
        EXPECT_NE(log.text().find("/data/ads.json"), std::string::npos);
        EXPECT_NE(log.text().find(c.member), std::string::npos) << log.text();
    }
}
