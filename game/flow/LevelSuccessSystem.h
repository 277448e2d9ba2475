#pragma once
// Counts the stage's sticks once its scene has loaded and reports the stage won when every one of
// them has fallen into the level-end checker.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/types/StickComponents.h"

namespace Zelvo::Ecs::EventSystem {
class EventHub;
}

class LevelSuccessSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickComponent> _stickQuery;
    Zelvo::Ecs::Query<FallenObjectCounterComponent> _fallenObjectCounterQuery;
    Setting* _setting = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickQuery);
        in(_fallenObjectCounterQuery);
        in(_setting);
    }
    void OnUpdate(float deltaTime) override;

  private:
    // The loaded scene's count and the checker's report, on a frame with either event.
    void Count(const Zelvo::Ecs::EventSystem::EventHub& hub);
    uint64_t _eventMask = 0;  // the slots of the level-loaded and stick-fell events
};
