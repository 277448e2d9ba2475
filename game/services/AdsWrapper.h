#pragma once
// The one entry point for ads: interstitial pacing, rewarded routing to the caller's "watched" and
// "skipped" actions, and the shared ad timer. Built by the installer for every level world.

#include <functional>
#include <memory>
#include <string>

#include "framework/ecs/ZelvoInject.h"
#include "game/services/IAdsManager.h"

namespace Zelvo {
class DataManager;
}

class AdsWrapper : public Zelvo::Ecs::Injectable {
  public:
    // Seconds of play since the process started or since the last ad was shown or finished.
    static inline float adTimer = 0;

    // The production manager, whatever the fake-ads options say.
    AdsWrapper(bool showFakeAds, const std::string& fakeAdsMenu, Zelvo::DataManager& dataManager);
    // Over a given back end (the fake panels, no ads, tests).
    AdsWrapper(std::unique_ptr<IAdsManager> manager, Zelvo::DataManager& dataManager);
    ~AdsWrapper() override;

    void AdManagerInit();
    void ShowInterstitial(int interstitialAdSource);
    // False when no ad started; then neither action ever runs.
    bool ShowRewarded(std::function<void()> watchedFunction, std::function<void()> skippedFunction,
                      int category, int adSource, RewardImpressionType rewardImpressionType);
    void Dispose();

    IAdsManager& manager() { return *_manager; }

  private:
    std::unique_ptr<IAdsManager> _manager;
    Zelvo::DataManager& _dataManager;
    bool _disposed = false;
    // Ad answers can outlive this wrapper (a panel kept across loads); they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
