#pragma once
// The marks a booster use puts on the board while it plays out.

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/EntityProvider.h"

namespace engine {
class Transform;
}

// On the screw being removed: let go of its sticks (step 1), then fly off (step 2).
struct RemoveScrewBoosterAnimPart1Component {};
struct RemoveScrewBoosterAnimPart2Component {};

// On the stick the hammer is going for.
struct StickRemoveBoosterAnimComponent {
    engine::ecs::Entity hammerEntity;
    engine::Vector3 targetPos;
    float time = 0;  // seconds spent in the current waiting state
    int stateIndex = 0;
};

// On an entity of its own, from the strike until the stick is counted and paid for.
struct DelayedRemoveStickCheckComponent {
    float time = 0;
    bool isGold = false;
};

// Where the hammer starts: the stick booster's button (set by its provider).
struct HammerPositionComponent {
    engine::Transform* transform = nullptr;
};
