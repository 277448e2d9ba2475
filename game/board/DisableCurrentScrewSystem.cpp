#include "game/board/DisableCurrentScrewSystem.h"

#include "framework/events/EventHub.h"
#include "game/board/ScrewPickActions.h"
#include "game/types/BoardEvents.h"
#include "game/types/MenuEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void DisableCurrentScrewSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_eventMask == 0)
        _eventMask = hub.MaskOf<ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive,
                                ScrewHoleUnlockingEvent>();
    if (!hub.AnyVisible(_eventMask)) return;
    _currentScrewQuery.ForEach(
        [&](engine::ecs::Entity e, CurrentScrew&, ScrewComponent& screw, TransformRef&) {
            if (world.Has<CurrentScrew>(e)) board::PutBackScrew(world, e, screw, *_setting);
        });
}
