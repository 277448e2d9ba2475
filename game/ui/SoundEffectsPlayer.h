#pragma once
// A sound for every touch and every reward: pick, put back, land, a stick falling out, a stage and a
// level won, coins, the hammer and a refused tap. A scene script of the main scene that listens to
// the board and to the frame's events after the systems have run; it changes nothing.

#include <cstdint>
#include <memory>

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "framework/query/Query.h"
#include "game/types/ScrewComponents.h"

class SoundEffectsPlayer : public engine::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    void Bind(engine::ecs::World& world);

    engine::ecs::World* _world = nullptr;
    std::unique_ptr<Zelvo::Ecs::Query<CurrentScrew>> _lifted;
    std::unique_ptr<Zelvo::Ecs::Query<ScrewMovementCompletedComponent>> _landed;
    engine::ecs::Entity _liftedScrew;
    bool _liftedWasFlying = false;
    engine::ecs::Entity _landedScrew;
    // The slots of the events that sound, taken when bound to a world.
    uint64_t _eventMask = 0;
};
