#pragma once
// No ads: every rewarded ad counts as watched and every interstitial as closed, at once.

#include "game/services/IAdsManager.h"

class NullAdsManager final : public IAdsManager {
  public:
    bool ShowRewarded(ResultCallback resultCallback, int, int, RewardImpressionType) override {
        if (resultCallback) resultCallback(OmbraRewardedAdResult::Finished);
        return true;
    }
    bool RewardedIsReady() const override { return true; }
    bool ShowInterstitial(int, std::function<void()> dismissCallback) override {
        if (dismissCallback) dismissCallback();
        return true;
    }
    void LoadBanner() override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    void Dispose() override {}
};
