#pragma once
// Binds a money counter label; it shows the balance from the moment it appears.

#include "game/economy/LateEntityProvider.h"
#include "game/economy/MoneyComponents.h"

class MoneyTextProvider : public LateEntityProvider<MoneyTextComponent> {
  protected:
    void OnEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) override;
};
