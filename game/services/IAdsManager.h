#pragma once
// One interface over the interchangeable ad back ends.

#include <functional>

#include "game/services/AdEvents.h"

// The reward's name, passed to the SDK as its text.
enum class RewardImpressionType {
    rw_claim_3x = 0,
    rw_get_move = 1,
    rw_get_time = 2,
    rw_reload = 3,
    rw_get_lives = 4
};
const char* ToString(RewardImpressionType type);

// Codes the callers pass through to the SDK.
namespace AdCodes {
inline constexpr int InterstitialLevelComplete = 1;
inline constexpr int RewardedCategoryBooster = 2;
inline constexpr int RewardedCategoryIncome = 3;
inline constexpr int RewardedSourceNormalLevel = 0;
inline constexpr int RewardedSourceSpecialLevel = 2;
}  // namespace AdCodes

class IAdsManager {
  public:
    using ResultCallback = std::function<void(OmbraRewardedAdResult)>;

    virtual ~IAdsManager() = default;
    // True when the ad started; the callback hears the outcome later.
    virtual bool ShowRewarded(ResultCallback resultCallback, int category, int adSource,
                              RewardImpressionType rewardImpressionType) = 0;
    virtual bool RewardedIsReady() const = 0;
    // True when the ad started; the callback runs when it is closed.
    virtual bool ShowInterstitial(int interstitialAdSource, std::function<void()> dismissCallback) = 0;
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void Dispose() = 0;
};
