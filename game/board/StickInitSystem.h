#pragma once
// Draws each stick's holes in the stick's own sorting layer, once, at level start.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/types/StickComponents.h"

class StickInitSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickComponent> _stickQuery;
    // 1 until the first stick is seen to; a word, so that the passes skip the system afterwards.
    uint64_t _layersPending = 1;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_stickQuery); }
    void OnAwake() override { RunOnlyWhen(&_layersPending, 1); }
    void OnUpdate(float deltaTime) override;
};
