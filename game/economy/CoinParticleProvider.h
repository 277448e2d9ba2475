#pragma once
// Binds the coin burst emitter; every coin that lands gives a light tap.

#include "engine/scene/EntityProvider.h"
#include "game/economy/MoneyComponents.h"

class CoinParticleProvider : public engine::EntityProvider<CoinParticleComponent> {
  public:
    void Start() override;
    // Bound to the emitter's notice that one coin has finished.
    void CoinEachEnd();
};
