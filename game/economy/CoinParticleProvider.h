#pragma once
// Binds the coin burst emitter; every coin that lands gives a light tap.

#include "game/economy/LateEntityProvider.h"
#include "game/economy/MoneyComponents.h"

class CoinParticleProvider : public LateEntityProvider<CoinParticleComponent> {
  public:
    void Start() override;
    // Bound to the emitter's notice that one coin has finished.
    void CoinEachEnd();
};
