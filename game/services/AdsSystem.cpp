#include "game/services/AdsSystem.h"

#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/types/LevelEvents.h"

void AdsSystem::OnUpdate(float deltaTime) {
    if (Zelvo::Ecs::EventSystem::HasEvent<LevelEndEvent>(*World) &&
        LevelData::nextLevelType == LevelType::Normal && _adsWrapper)
        _adsWrapper->ShowInterstitial(AdCodes::InterstitialLevelComplete);
    AdsWrapper::adTimer += deltaTime;
}

void AdsSystem::Dispose() {
    if (_adsWrapper) _adsWrapper->Dispose();
}
