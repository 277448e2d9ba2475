#include "game/flow/DelayedLevelEndSystem.h"

#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Zelvo {

void DelayedLevelEndSystem::OnAwake() {
    // Nothing asked and nothing waiting: the passes skip the system.
    Events::RunOnlyOnEvents<DelayedLevelEndEvent>(*this);
    _delayedLevelEndQuery.WakeWhenMatching(*this);
}

void DelayedLevelEndSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    for (const DelayedLevelEndEvent& e : Events::ListenEvent<DelayedLevelEndEvent>(world))
        world.Set(world.CreateEntity(), DelayedLevelEndComponent{true, e.delayTime, 0});

    _delayedLevelEndQuery.ForEach([&](engine::ecs::Entity entity, DelayedLevelEndComponent& delayed) {
        if (!delayed.isStart || !world.Has<DelayedLevelEndComponent>(entity)) return;
        // The comparison is strict: with a delay of 0.5, a total of exactly 0.5 still waits for
        // the next update.
        delayed.totalTime += deltaTime;
        // A zero delay divides to infinity and ends at the first count.
        if (delayed.totalTime / delayed.delayTime > 1) {
            Events::SendEvent(world, LevelEndEvent{});
            // Removing the timer keeps one request from sending a second LevelEndEvent.
            world.Remove<DelayedLevelEndComponent>(entity);
        }
    });
}

}  // namespace Zelvo
