#pragma once
// Draws each stick's holes in the stick's own sorting layer, once, at level start.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/types/StickComponents.h"

class StickInitSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickComponent> _stickQuery;
    bool _setHoleInStickSpriteRendererLayer = false;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_stickQuery); }
    void OnUpdate(float deltaTime) override;
};
