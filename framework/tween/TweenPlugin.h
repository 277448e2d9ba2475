#pragma once
#include "engine/ecs/World.h"

namespace Zelvo::Ecs::Tween {

// Gives every new world one plugin group with TweenUpdateSystem (per frame) and TweenFixedSystem
// (physics step).
class TweenPlugin final : public engine::ecs::IWorldPlugin {
  public:
    // Called once at program start, before any world exists.
    static void AddPlugin();
    void Initialize(engine::ecs::World& world) override;
    void Deinitialize(engine::ecs::World& world) override { (void)world; }
};

}  // namespace Zelvo::Ecs::Tween
