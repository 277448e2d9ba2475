#pragma once
// The three things that happen to a screw's looks when it is picked or let go. Picking, the
// flights and the boosters all use them.

#include "engine/ecs/World.h"

struct ScrewComponent;
class Setting;

namespace board {

// Marks the screw picked, lifts its image and spins the lifted slot.
void LiftScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp,
               const Setting& setting);
// Animated: lowers the image and spins the seated slot back.
void PutBackScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp,
                  const Setting& setting);
// Instant: the image jumps back into place; running tweens are left alone.
void ResetScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp);

// Creates the soft vibration every pick, put-back and flight start plays.
void RequestSoftHaptic(engine::ecs::World& world, const Setting& setting);

}  // namespace board
