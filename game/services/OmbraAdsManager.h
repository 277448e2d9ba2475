#pragma once
// The production back end, over the mediation SDK. A rewarded ad whose result has not come
// within the SDK settings' rewardedResultTimeout is reported as failed, so a screen waiting on it
// never stays locked; a result arriving after that is dropped.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/services/AdSdk.h"
#include "game/services/IAdsManager.h"

class OmbraAdsManager final : public IAdsManager {
  public:
    explicit OmbraAdsManager(std::function<void()> onInit, engine::AdSdk& sdk = engine::AdSdk::Shared(),
                             engine::MainThreadQueue& queue = engine::MainThreadQueue::Shared());
    ~OmbraAdsManager() override;

    bool ShowRewarded(ResultCallback resultCallback, int category, int adSource,
                      RewardImpressionType rewardImpressionType) override;
    bool RewardedIsReady() const override { return _sdk.IsRewardedAdAvailable(); }
    bool ShowInterstitial(int interstitialAdSource, std::function<void()> dismissCallback) override;
    void LoadBanner() override;
    void DestroyBanner() override;
    void HideBanner() override;
    void Dispose() override;

    bool waitingForResult() const { return _waitingSince >= 0; }

  private:
    void OnRewardedResult(engine::AdSdkRewardResult result);
    void OnInterstitialDismissed();
    void Deliver(OmbraRewardedAdResult result);
    void PostWatchdog();
    void Watchdog();

    engine::AdSdk& _sdk;
    engine::MainThreadQueue& _queue;
    ResultCallback _resultCallback;
    std::function<void()> _dismissCallback;
    int _dismissListener = 0;
    int _initListener = 0;
    float _waitingSince = -1;
    bool _disposed = false;
    // Posted work may outlive the manager; it checks this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The per-frame watchdog asks the live list instead, so that posting it allocates nothing.
    uint64_t _serial = 0;
    static bool IsLive(const OmbraAdsManager* manager, uint64_t serial);
};
