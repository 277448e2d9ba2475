/*
 * Keeps the total that the win test compares against and sends the win signal. A frame showing a
 * level-loaded event writes the current number of sticks into each fallen-object counter; a frame
 * showing a stick-fell event compares the first counter's collided count, which is only read here,
 * with that total.
 */
#include "game/flow/LevelSuccessSystem.h"

#include "engine/core/Input.h"
#include "framework/events/EventHub.h"
#include "game/flow/LevelEventLog.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void LevelSuccessSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_eventMask == 0) _eventMask = hub.MaskOf<LevelLoadedEvent, StickHasFellEvent>();
    if (hub.AnyVisible(_eventMask)) Count(hub);
    // Development shortcut.
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) {
        Events::SendEvent(world, LevelSuccessEvent{});
        LevelEventLog::Note("LevelSuccessEvent");
    }
}

void LevelSuccessSystem::Count(const Events::EventHub& hub) {
    engine::ecs::World& world = *World;
    if (hub.HasEvent<LevelLoadedEvent>()) {
        const int sticks = QueryExtensions::GetLengthSlow(_stickQuery);
        _fallenObjectCounterQuery.ForEach([&](engine::ecs::Entity, FallenObjectCounterComponent& counter) {
            counter.totalCollideObjectAmount = sticks;
        });
    }
    // Tested after the load block, so a frame carrying both events compares with the fresh total.
    // With 5 sticks, 4 collided objects send nothing and 5 send the event.
    if (hub.HasEvent<StickHasFellEvent>()) {
        const engine::ecs::Entity checker = QueryExtensions::FirstOrDefault(_fallenObjectCounterQuery);
        if (!checker.IsNull()) {
            const auto& counter = world.Get<FallenObjectCounterComponent>(checker);
            if (counter.collidedObjectCount >= counter.totalCollideObjectAmount) {
                Events::SendEvent(world, LevelStateSuccessEvent{});
                LevelEventLog::Note("LevelStateSuccessEvent");
            }
        }
    }
}
