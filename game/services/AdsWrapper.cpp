/*
 * Puts pacing rules and result handling in front of an ads manager. The ad timer is static, so the
 * wait between ads carries across levels. Callbacks handed to the manager hold a shared alive
 * flag, which Dispose clears, so one that arrives late does nothing to a disposed wrapper.
 */
#include "game/services/AdsWrapper.h"

#include "engine/ecs/World.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/services/OmbraAdsManager.h"
#include "game/services/RemoteManager.h"

AdsWrapper::AdsWrapper(bool, const std::string&, Zelvo::DataManager& dataManager)
    : _dataManager(dataManager) {
    _manager = std::make_unique<OmbraAdsManager>([this, alive = _alive] {
        if (*alive) AdManagerInit();
    });
}

// Takes a ready-made manager and sets up no init callback, so the banner is not requested from
// here.
AdsWrapper::AdsWrapper(std::unique_ptr<IAdsManager> manager, Zelvo::DataManager& dataManager)
    : _manager(std::move(manager)), _dataManager(dataManager) {}

AdsWrapper::~AdsWrapper() {
    Dispose();
}

void AdsWrapper::AdManagerInit() {
    _manager->LoadBanner();
}

void AdsWrapper::ShowInterstitial(int interstitialAdSource) {
    // The timer must be strictly past the interval: at an interval of 30, exactly 30 is still too
    // early.
    if (!(adTimer > static_cast<float>(RemoteManager::InterstitialIntervalTime))) return;
    const int level = _dataManager.GameData.level;
    // The limit itself is excluded: with a limit of 3, level 4 is the first that can show an ad.
    if (level <= RemoteManager::FirstInterstitialLevel) return;
    // An index other than 0 means the level has more stages to play, and such breaks have their
    // own level limit.
    if (LevelData::levelStateIndex != 0 && level <= RemoteManager::FirstStageInterstitialLevel) return;
    if (!_manager->ShowInterstitial(interstitialAdSource, [] { adTimer = 0; })) return;
    adTimer = 0;
}

bool AdsWrapper::ShowRewarded(std::function<void()> watchedFunction, std::function<void()> skippedFunction,
                              int category, int adSource, RewardImpressionType rewardImpressionType) {
    auto onResult = [alive = _alive, watched = std::move(watchedFunction),
                     skipped = std::move(skippedFunction)](OmbraRewardedAdResult result) {
        // After disposal neither the caller's functions nor the event may run, as the objects they
        // refer to may be gone.
        if (!*alive) return;
        if (result == OmbraRewardedAdResult::Finished) {
            if (watched) watched();
        } else if (skipped) {
            skipped();
        }
        // The world is looked up when the result arrives, because the one that asked for the ad
        // may have been replaced.
        if (engine::ecs::World* world = engine::ecs::World::Default())
            Zelvo::Ecs::EventSystem::SendEvent(*world, OmbraRewardedAdResultEvent{{}, result});
        adTimer = 0;
    };
    // A refused request returns false and leaves the timer as it was.
    if (!_manager->ShowRewarded(std::move(onResult), category, adSource, rewardImpressionType)) return false;
    adTimer = 0;
    return true;
}

void AdsWrapper::Dispose() {
    // Both AdsSystem::Dispose and the destructor come here, so a second call must do nothing. The
    // alive flag is cleared before the manager is disposed, which silences callbacks fired during
    // its shutdown.
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    _manager->Dispose();
}
