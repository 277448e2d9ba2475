#include "game/board/ScrewCastRaySystem.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/board/BoardGeometry.h"
#include "game/core/Setting.h"

void ScrewCastRaySystem::OnAwake() {
    _screwQuery.Without<ScrewCastRayRequestedTag>();
    // Once every screw has looked for its hole the passes skip the system until a new one comes.
    _screwQuery.WakeWhenMatching(*this);
    _screwCastRayQuery.WakeWhenMatching(*this);
}

void ScrewCastRaySystem::OnUpdate(float) {
    // Every screw has looked for its hole already.
    if (_screwQuery.Filter()->empty() && _screwCastRayQuery.Filter()->empty()) return;
    engine::ecs::World& world = *World;
    _screwQuery.ForEach([&](engine::ecs::Entity e, ScrewComponent& screw) {
        world.Set(e, ScrewCastRayRequestedTag{});
        if (screw.hasCastedRay) return;
        world.Set(e, ScrewCastRayComponent{});
        screw.hasCastedRay = true;
    });

    _screwCastRayQuery.ForEach([&](engine::ecs::Entity e, ScrewCastRayComponent&, ScrewComponent& screw,
                                   TransformRef& transform) {
        const engine::Vector3 at = transform->position();
        engine::ecs::Entity found;
        // Of several holes under the screw the last visited wins.
        _screwHoleQuery.ForEach([&](engine::ecs::Entity hole, ScrewHoleComponent&,
                                    TransformRef& holeTransform) {
            if (board::PlanarDistance(at, holeTransform->position()) < _setting->setScrewToScrewHoleThreshold)
                found = hole;
        });
        if (found.IsNull()) return;
        world.Get<ScrewHoleComponent>(found).isOccupied = true;
        screw.belongedScrewHoleEntity = found;
        // From the start a screw holds the sticks it passes through and no other.
        if (auto* body = world.TryGet<engine::ecs::EngineRef<engine::physics::Rigidbody2D>>(e); body && *body)
            board::DecideScrewPins(**body, {at.x, at.y}, _pinQueries, board::PinMoment::LevelStart);
        world.Remove<ScrewCastRayComponent>(e);
    });
}
