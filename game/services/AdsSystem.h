#pragma once
// An interstitial at the end of a normal level (when the pacing allows one), and the ad timer.

#include "framework/ecs/ZelvoInject.h"
#include "game/services/AdsWrapper.h"

class AdsSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    AdsWrapper* _adsWrapper = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_adsWrapper); }
    void OnUpdate(float deltaTime) override;
    void Dispose() override;
};
