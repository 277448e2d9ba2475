#pragma once
// On the stick booster's button: the hammer sets out from where the button is drawn.

#include "game/boosters/BoosterComponents.h"
#include "game/economy/LateEntityProvider.h"

class HammerPositionProvider : public LateEntityProvider<HammerPositionComponent> {
  public:
    void Awake() override { value.transform = transform(); }
};
