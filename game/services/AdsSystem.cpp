/*
 * Asks for an interstitial when a level end is visible and the next level is normal, then advances
 * the shared ad timer, which runs even without a wrapper. The hub lookup is repeated only when the
 * world changes.
 */
#include "game/services/AdsSystem.h"

#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/types/LevelEvents.h"

void AdsSystem::OnUpdate(float deltaTime) {
    if (_hubWorld != World) {
        _hub = &Zelvo::Ecs::EventSystem::WorldExtensions::EventHub(*World);
        _endMask = _hub->MaskOf<LevelEndEvent>();
        _hubWorld = World;
    }
    if (_hub->AnyVisible(_endMask) && LevelData::nextLevelType == LevelType::Normal && _adsWrapper)
        _adsWrapper->ShowInterstitial(AdCodes::InterstitialLevelComplete);
    AdsWrapper::adTimer += deltaTime;
}

void AdsSystem::Dispose() {
    if (_adsWrapper) _adsWrapper->Dispose();
}
