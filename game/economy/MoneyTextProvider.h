#pragma once
// Binds a money counter label; it shows the balance from the moment it appears.

#include "engine/scene/EntityProvider.h"
#include "game/economy/MoneyComponents.h"

class MoneyTextProvider : public engine::EntityProvider<MoneyTextComponent> {
  protected:
    void OnEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) override;
};
