/*
 * Shows the panels of a FakeAdsMenu in place of real ads. The constructor looks the menu up once,
 * and the show methods work through the stored pointer, passing a rewarded outcome back through
 * the caller's callback. Without a menu a rewarded ad is refused, while an interstitial still
 * reports success and runs its dismiss action.
 */
#include "game/services/FakeAdManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/services/FakeAdsMenu.h"

namespace {
FakeAdsMenu* FindMenu(engine::SceneManager& scenes) {
    auto search = [](engine::Scene* scene) -> FakeAdsMenu* {
        if (!scene) return nullptr;
        for (const auto& root : scene->rootObjects())
            if (FakeAdsMenu* m = root->GetComponentInChildren<FakeAdsMenu>(true)) return m;
        return nullptr;
    };
    // The persistent scene comes last: a menu instantiated by an earlier manager is kept there, so
    // a later manager finds it and makes no second one.
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        if (FakeAdsMenu* m = search(scenes.GetSceneAt(i))) return m;
    return search(scenes.dontDestroyOnLoadScene());
}
}  // namespace

FakeAdManager::FakeAdManager(const std::string& fakeAdsMenuPrefab) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return;
    _menu = FindMenu(*scenes);
    if (_menu || fakeAdsMenuPrefab.empty()) return;
    engine::GameObject* object = scenes->Instantiate(fakeAdsMenuPrefab);
    if (!object) return;
    scenes->DontDestroyOnLoad(object);
    _menu = object->GetComponentInChildren<FakeAdsMenu>(true);
    if (!_menu) engine::Log::Error("{}: the fake ads template has no FakeAdsMenu", fakeAdsMenuPrefab);
}

bool FakeAdManager::ShowRewarded(ResultCallback resultCallback, int, int, RewardImpressionType) {
    if (!_menu || !_menu->fakeRewarded) return false;
    // Two actions need the one callback, so both share ownership of it; the panel runs at most one
    // of them per opening.
    auto shared = std::make_shared<ResultCallback>(std::move(resultCallback));
    _menu->fakeRewarded->ActivateFakeRewardedScreen(
        [shared] {
            if (*shared) (*shared)(OmbraRewardedAdResult::Finished);
        },
        [shared] {
            if (*shared) (*shared)(OmbraRewardedAdResult::Skipped);
        });
    return true;
}

bool FakeAdManager::ShowInterstitial(int, std::function<void()> dismissCallback) {
    if (_menu && _menu->fakeInterstitial) _menu->fakeInterstitial->ActivateFakeInterstitialScreen();
    if (dismissCallback) dismissCallback();
    return true;
}

void FakeAdManager::ShowBanner(bool show) {
    if (_menu && _menu->bannerImage) _menu->bannerImage->SetActive(show);
}
