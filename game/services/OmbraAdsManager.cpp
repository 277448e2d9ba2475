/*
 * Carries rewarded and interstitial ads between the caller and the SDK. ShowRewarded keeps the
 * callback, starts a wait and queues a watchdog check that requeues itself; the SDK's answer or
 * the timeout, whichever comes first, ends the wait through Deliver. An interstitial's action is
 * held until the dismissed listener fires. The constructor hooks up the SDK and Dispose unhooks
 * it, once, after which queued checks do nothing.
 */
#include "game/services/OmbraAdsManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace {
std::vector<std::pair<const OmbraAdsManager*, uint64_t>>& LiveManagers() {
    static std::vector<std::pair<const OmbraAdsManager*, uint64_t>> live;
    return live;
}
// Each manager takes a fresh number, so one built at the address of a destroyed manager is not
// mistaken for it by a check queued for the old one.
uint64_t s_nextSerial = 1;
}  // namespace

bool OmbraAdsManager::IsLive(const OmbraAdsManager* manager, uint64_t serial) {
    const auto& live = LiveManagers();
    return std::find(live.begin(), live.end(), std::make_pair(manager, serial)) != live.end();
}

const char* ToString(RewardImpressionType type) {
    switch (type) {
        case RewardImpressionType::rw_claim_3x:
            return "rw_claim_3x";
        case RewardImpressionType::rw_get_move:
            return "rw_get_move";
        case RewardImpressionType::rw_get_time:
            return "rw_get_time";
        case RewardImpressionType::rw_reload:
            return "rw_reload";
        case RewardImpressionType::rw_get_lives:
            return "rw_get_lives";
    }
    // Reached only by a value outside the named ones, such as one cast from an integer.
    return "rw_unknown";
}

OmbraAdsManager::OmbraAdsManager(std::function<void()> onInit, engine::AdSdk& sdk,
                                 engine::MainThreadQueue& queue)
    : _sdk(sdk), _queue(queue), _serial(s_nextSerial++) {
    LiveManagers().emplace_back(this, _serial);
    _sdk.Initialize(false);
    _sdk.SetRewardedResultCallback([this, alive = _alive](engine::AdSdkRewardResult r) {
        if (*alive) OnRewardedResult(r);
    });
    // This listener holds a plain pointer to the manager, so Dispose has to remove it before the
    // object goes away.
    _dismissListener = _sdk.AddInterstitialDismissedListener([this] { OnInterstitialDismissed(); });
    if (onInit) _initListener = _sdk.AddInitializedListener(std::move(onInit));
}

OmbraAdsManager::~OmbraAdsManager() {
    Dispose();
    // Watchdog checks still queued must find this manager gone.
    auto& live = LiveManagers();
    live.erase(std::remove(live.begin(), live.end(),
                           std::make_pair(static_cast<const OmbraAdsManager*>(this), _serial)),
               live.end());
}

bool OmbraAdsManager::ShowRewarded(ResultCallback resultCallback, int category, int adSource,
                                   RewardImpressionType rewardImpressionType) {
    _resultCallback = std::move(resultCallback);
    if (!_sdk.IsRewardedAdAvailable()) return false;
    _sdk.ShowRewardedAd(category, adSource, ToString(rewardImpressionType));
    // A start time of zero or more is what marks a result as awaited; -1 means no wait.
    _waitingSince = engine::Time::unscaledTime();
    PostWatchdog();
    return true;
}

bool OmbraAdsManager::ShowInterstitial(int interstitialAdSource, std::function<void()> dismissCallback) {
    if (!_sdk.IsInterstitialReady()) return false;
    _sdk.ShowInterstitial(interstitialAdSource);
    _dismissCallback = std::move(dismissCallback);
    return true;
}

void OmbraAdsManager::LoadBanner() {
    _sdk.LoadBanner(true);
    _sdk.SetBannerBackgroundColor("#ffffff");
}

void OmbraAdsManager::DestroyBanner() {
    _sdk.DestroyBanner();
    _sdk.HideBanner();
}

void OmbraAdsManager::HideBanner() {
    _sdk.HideBanner();
}

void OmbraAdsManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    _sdk.RemoveInterstitialDismissedListener(_dismissListener);
    // The next level's manager registers its own; until then nothing may call into this one.
    _sdk.RemoveInitializedListener(_initListener);
    _sdk.ClearRewardedResultCallback();
}

void OmbraAdsManager::OnRewardedResult(engine::AdSdkRewardResult result) {
    if (!waitingForResult()) return;  // too late: the wait already ended as a failure
    // The cast goes by number, so the two enums must keep the same values for the same outcomes.
    Deliver(static_cast<OmbraRewardedAdResult>(static_cast<int>(result)));
}

void OmbraAdsManager::OnInterstitialDismissed() {
    if (_dismissCallback) {
        // Emptied before the call, so a repeated dismissal runs nothing, and an action that shows
        // another interstitial keeps the new action it stored.
        std::function<void()> dismiss = std::move(_dismissCallback);
        _dismissCallback = nullptr;
        dismiss();
    }
}

void OmbraAdsManager::Deliver(OmbraRewardedAdResult result) {
    // The wait ends before the callback runs: the watchdog stops, a second result is dropped, and
    // the callback may itself start another rewarded ad.
    _waitingSince = -1;
    if (!_resultCallback) return;
    ResultCallback callback = std::move(_resultCallback);
    _resultCallback = nullptr;
    callback(result);
}

void OmbraAdsManager::PostWatchdog() {
    _queue.Post([this, serial = _serial] {
        // The live list must be asked first; it compares only the pointer's value, whereas reading
        // _disposed needs the manager to exist.
        if (IsLive(this, serial) && !_disposed) Watchdog();
    });
}

void OmbraAdsManager::Watchdog() {
    if (!waitingForResult()) return;
    // With a wait begun at 10 and a timeout of 5, the first check at 15 or later reports the
    // failure.
    if (engine::Time::unscaledTime() - _waitingSince >= _sdk.settings().rewardedResultTimeout) {
        Deliver(OmbraRewardedAdResult::Failed);
        return;
    }
    PostWatchdog();
}
