/*
 * Declares the scene components behind the fake ads. FakeAdsMenu gathers the two panels and the
 * banner object, and each panel pairs the object it shows or hides with the buttons that end it.
 * The links start null and are tested before use, so a partly filled menu still works for the
 * parts it has.
 */
#pragma once
// On-screen substitutes for ads (a developer build without the SDK): an interstitial panel with a
// close button, a rewarded panel with "watched" and "skipped" buttons, and a banner strip.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

class FakeInterstitial : public engine::Component {
  public:
    engine::GameObject* parent = nullptr;
    engine::ui::Button* closeButton = nullptr;

    // Each link is passed as the field itself, not a copy, so a visitor can fill it in as well as
    // read it.
    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("closeButton", closeButton);
    }
    void Start() override;

    void ActivateFakeInterstitialScreen();
    void Close();
};

class FakeRewarded : public engine::Component {
  public:
    engine::GameObject* fakeRewardedParent = nullptr;
    engine::ui::Button* watchedButton = nullptr;
    engine::ui::Button* skippedButton = nullptr;

    template <class V>
    void Visit(V& v) {
        v("fakeRewardedParent", fakeRewardedParent);
        v("watchedButton", watchedButton);
        v("skippedButton", skippedButton);
    }
    void Start() override;

    void ActivateFakeRewardedScreen(std::function<void()> watchedFunction,
                                    std::function<void()> skippedFunction);
    void WatchedButton();
    void SkippedButton();

  private:
    void Hide();
    // The actions for the current opening; a button press empties both before it runs its own.
    std::function<void()> _watched, _skipped;
};

class FakeAdsMenu : public engine::Component {
  public:
    FakeInterstitial* fakeInterstitial = nullptr;
    FakeRewarded* fakeRewarded = nullptr;
    engine::GameObject* bannerImage = nullptr;

    template <class V>
    void Visit(V& v) {
        v("fakeInterstitial", fakeInterstitial);
        v("fakeRewarded", fakeRewarded);
        v("bannerImage", bannerImage);
    }
};
