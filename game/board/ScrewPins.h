#pragma once
// A screw holds only the sticks it passes through: its body collides with a stick exactly when it
// sits in one of that stick's holes, decided when the screw is seated (and when the level loads).
// A falling or swinging stick passes every other screw, so what a player sees is what holds:
// parked screws never catch a stick on its way down.
//
// Sticks of one colour still collide with one another (they share a depth of the board); the
// level tools give every stick of a stage its own colour, so on shipped boards it never matters.

#include "engine/core/Math.h"
#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/query/Query.h"
#include "game/types/StickComponents.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace board {

// A hole of a stick this near a screw's centre has the screw in it: more than a stick nudged off
// its place by a bump, less than the gap the boards keep between an empty stick hole and any
// plate hole.
inline constexpr float kScrewInStickHoleDistance = 0.17f;
// Units per second: a stick moving faster is falling or swinging hard, not resting on the board.
inline constexpr float kFallingSpeed = 0.5f;

using StickBodyQuery =
    Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::physics::Rigidbody2D>>;
// The holes of sticks still on the board (a hole leaves with its stick, or a moment before it).
using StickHoleQuery = Zelvo::Ecs::Query<HoleInStickComponent, engine::ecs::EngineRef<engine::Transform>>;

struct ScrewPinQueries {
    StickBodyQuery sticks;
    StickHoleQuery holes;
    template <class In>
    void InjectInto(In& in) {
        in(sticks);
        in(holes);
    }
};

// When a screw's pins are decided. At the level's start every stick is where the level put it,
// still dropping onto its screws (its holes are wider than a screw) for however many steps the
// first frames held, so only where its holes are counts. A screw seated in play lets a stick
// falling or swinging past go by.
enum class PinMoment { LevelStart, Seated };

// The screw at `at` collides with the sticks that have a hole there and with no other.
void DecideScrewPins(engine::physics::Rigidbody2D& screwBody, engine::Vector2 at, ScrewPinQueries& board,
                     PinMoment moment);

}  // namespace board
