#pragma once
// Ads shown as the on-screen fake panels.

#include <string>

#include "game/services/IAdsManager.h"

class FakeAdsMenu;

class FakeAdManager final : public IAdsManager {
  public:
    // Uses the FakeAdsMenu of the open scenes, or makes one from the template prefab that stays
    // across scene loads.
    explicit FakeAdManager(const std::string& fakeAdsMenuPrefab);
    explicit FakeAdManager(FakeAdsMenu* menu) : _menu(menu) {}

    bool ShowRewarded(ResultCallback resultCallback, int category, int adSource,
                      RewardImpressionType rewardImpressionType) override;
    bool RewardedIsReady() const override { return true; }
    bool ShowInterstitial(int interstitialAdSource, std::function<void()> dismissCallback) override;
    void LoadBanner() override { ShowBanner(true); }
    void DestroyBanner() override { ShowBanner(false); }
    void HideBanner() override { ShowBanner(false); }
    void Dispose() override {}

    FakeAdsMenu* menu() const { return _menu; }

  private:
    void ShowBanner(bool show);
    FakeAdsMenu* _menu = nullptr;
};
