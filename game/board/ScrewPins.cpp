/*
 * Settles, for one screw, whether it collides with each stick that has a live body. A stick's
 * holes are recognised by their parent being the body's own game object. The answer goes to the
 * physics world as a setting of the pair.
 */
#include "game/board/ScrewPins.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace board {

void DecideScrewPins(engine::physics::Rigidbody2D& screwBody, engine::Vector2 at, ScrewPinQueries& board,
                     PinMoment moment) {
    engine::physics::Physics2D* physics = screwBody.physics();
    if (!physics || !screwBody.id()) return;
    // Squared to spare a square root: 0.17 gives 0.0289, so a hole off by (0.1, 0.1) holds at 0.02
    // and one off by (0.15, 0.1) does not at 0.0325.
    const float reach = kScrewInStickHoleDistance * kScrewInStickHoleDistance;
    board.sticks.ForEach([&](engine::ecs::Entity, StickComponent&,
                             engine::ecs::EngineRef<engine::physics::Rigidbody2D>& body) {
        if (!body || !body->id()) return;
        // A stick on its way down is not caught by a screw landing in one of its holes as it passes.
        const bool falling =
            moment == PinMoment::Seated && body->velocity().sqrMagnitude() > kFallingSpeed * kFallingSpeed;
        bool holds = false;
        board.holes.ForEach(
            [&](engine::ecs::Entity, HoleInStickComponent&, engine::ecs::EngineRef<engine::Transform>& hole) {
                if (holds || falling || !hole) return;
                const engine::Transform* parent = hole->parent();
                if (!parent || parent->gameObject() != body->gameObject()) return;
                const engine::Vector3 p = hole->position();
                const engine::Vector2 d{p.x - at.x, p.y - at.y};
                holds = d.sqrMagnitude() < reach;
            });
        // Written for both outcomes, so a stick held at the screw's former place is let go.
        physics->world().IgnoreCollision(screwBody.id(), body->id(), !holds);
    });
}

}  // namespace board
