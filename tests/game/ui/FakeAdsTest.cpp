// The fake ad panels: real interface panels from their template, answered by their buttons.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/services/FakeAdManager.h"
#include "game/services/FakeAdsMenu.h"
#include "game/session/GameSession.h"

namespace {

// Checks that ad calls reach panels built in a real scene and that the panels' buttons report back
// to the caller. The fixture builds a session, hands its registry to a scene manager and opens a
// level scene for the panels to live in. A test then asks FakeAdManager for an ad, runs a frame so
// the buttons listen, clicks one, and looks at both the callback's result and the panel's
// visibility.
class FakeAds : public ::testing::Test {
  protected:
    void SetUp() override {
        GameSessionOptions start;
        start.contentDir = std::string(SCREW_SOURCE_DIR) + "/content";
        start.spritePixelsPerUnit = 24.0f;
        session = std::make_unique<GameSession>(start);
        scenes = std::make_unique<engine::SceneManager>(start.contentDir, &session->registry());
        scenes->CreateScene("level");
    }
    // The scene manager was given a pointer to the session's registry, so the scenes are cleared
    // and dropped while the session is still alive.
    void TearDown() override {
        scenes->Clear();
        scenes.reset();
        session.reset();
    }
    // What the scene does before a panel's first frame: its buttons get their listeners.
    void Frame() { scenes->RunUpdate(); }

    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::SceneManager> scenes;
};

TEST_F(FakeAds, TheRewardedPanelAnswersWatchedOrSkippedAndTheMenuIsMadeOnce) {
    FakeAdManager ads("fake_ads_menu");
    ASSERT_NE(ads.menu(), nullptr);
    FakeRewarded& rewarded = *ads.menu()->fakeRewarded;

    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "skipped");
        // Stays empty until the callback runs, which tells an unanswered panel from a skipped one.
        // The callback holds it by reference, so the click has to come within the same turn of the
        // loop.
        std::optional<OmbraRewardedAdResult> result;
        ASSERT_TRUE(ads.ShowRewarded([&](OmbraRewardedAdResult r) { result = r; }, 3, 0,
                                     RewardImpressionType::rw_claim_3x));
        EXPECT_TRUE(rewarded.fakeRewardedParent->activeSelf());
        Frame();
        EXPECT_FALSE(result.has_value()) << "the player has not chosen yet";
        (watch ? rewarded.watchedButton : rewarded.skippedButton)->Click();
        EXPECT_EQ(result, watch ? OmbraRewardedAdResult::Finished : OmbraRewardedAdResult::Skipped);
        EXPECT_FALSE(rewarded.fakeRewardedParent->activeSelf());
    }

    // A second manager with the same menu name stands in for the next level's; equal pointers show
    // that no second menu was made.
    FakeAdManager again("fake_ads_menu");
    EXPECT_EQ(again.menu(), ads.menu()) << "the next level finds the menu kept across loads";
}

TEST_F(FakeAds, TheInterstitialShowsAndIsDismissedAtOnceAndTheBannerFollowsTheCalls) {
    FakeAdManager ads("fake_ads_menu");
    ASSERT_NE(ads.menu(), nullptr);
    int dismissed = 0;
    EXPECT_TRUE(ads.ShowInterstitial(1, [&] { ++dismissed; }));
    // No frame or click lies between the call and this check: the callback has already run while
    // the panel is still open, and closing the panel comes later.
    EXPECT_EQ(dismissed, 1);
    FakeInterstitial& panel = *ads.menu()->fakeInterstitial;
    EXPECT_TRUE(panel.parent->activeSelf());
    Frame();
    panel.closeButton->Click();
    EXPECT_FALSE(panel.parent->activeSelf());

    ads.LoadBanner();
    EXPECT_TRUE(ads.menu()->bannerImage->activeSelf());
    ads.HideBanner();
    EXPECT_FALSE(ads.menu()->bannerImage->activeSelf());
}

}  // namespace
