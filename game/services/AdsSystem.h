#pragma once
// An interstitial at the end of a normal level (when the pacing allows one), and the ad timer.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "game/services/AdsWrapper.h"

namespace Zelvo::Ecs::EventSystem {
class EventHub;
}

class AdsSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    AdsWrapper* _adsWrapper = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_adsWrapper); }
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

  private:
    // The world's event hub and the level-end event's slot, looked up on the first frame: the
    // system runs every frame for its timer.
    const engine::ecs::World* _hubWorld = nullptr;
    const Zelvo::Ecs::EventSystem::EventHub* _hub = nullptr;
    uint64_t _endMask = 0;
};
