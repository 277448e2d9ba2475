/*
 * On a booster button or hole unlocking event, hands the picked screws to PutBackScrew, which does
 * the actual return using the shared settings. Without one of the three events an update does
 * nothing.
 */
#include "game/board/DisableCurrentScrewSystem.h"

#include "framework/events/EventHub.h"
#include "game/board/ScrewPickActions.h"
#include "game/types/BoardEvents.h"
#include "game/types/MenuEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void DisableCurrentScrewSystem::OnAwake() {
    Events::RunOnlyOnEvents<ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive,
                            ScrewHoleUnlockingEvent>(*this);
}

void DisableCurrentScrewSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (!Events::HasEvent<ScrewRemoveBoosterButtonActive>(world) &&
        !Events::HasEvent<StickRemoveBoosterButtonActive>(world) &&
        !Events::HasEvent<ScrewHoleUnlockingEvent>(world))
        return;
    _currentScrewQuery.ForEach(
        [&](engine::ecs::Entity e, CurrentScrew&, ScrewComponent& screw, TransformRef&) {
            // Tested again right before the call, so a screw that lost CurrentScrew earlier in
            // this pass is not put back.
            if (world.Has<CurrentScrew>(e)) board::PutBackScrew(world, e, screw, *_setting);
        });
}
