/*
 * Connects the panels' buttons to their handlers and shows or hides the panels. A rewarded panel
 * is given two actions when it opens; pressing either button hides it, empties both and runs the
 * matching one.
 */
#include "game/services/FakeAdsMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void FakeInterstitial::Start() {
    if (closeButton) closeButton->AddListener([this] { Close(); });
}

void FakeInterstitial::ActivateFakeInterstitialScreen() {
    if (parent) parent->SetActive(true);
}

void FakeInterstitial::Close() {
    if (parent) parent->SetActive(false);
}

void FakeRewarded::Start() {
    if (watchedButton) watchedButton->AddListener([this] { WatchedButton(); });
    if (skippedButton) skippedButton->AddListener([this] { SkippedButton(); });
}

void FakeRewarded::ActivateFakeRewardedScreen(std::function<void()> watchedFunction,
                                              std::function<void()> skippedFunction) {
    // Opening the panel again replaces both actions; an earlier pair still waiting is dropped
    // without running.
    _watched = std::move(watchedFunction);
    _skipped = std::move(skippedFunction);
    if (fakeRewardedParent) fakeRewardedParent->SetActive(true);
}

void FakeRewarded::Hide() {
    if (fakeRewardedParent) fakeRewardedParent->SetActive(false);
}

void FakeRewarded::WatchedButton() {
    Hide();
    // Taken out first: the action may open the panel again.
    std::function<void()> action = std::move(_watched);
    // The other action goes too, so one opening gives at most one outcome and a second press finds
    // nothing to run.
    _watched = _skipped = nullptr;
    if (action) action();
}

void FakeRewarded::SkippedButton() {
    Hide();
    std::function<void()> action = std::move(_skipped);
    _watched = _skipped = nullptr;
    if (action) action();
}
