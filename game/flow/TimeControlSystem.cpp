#include "game/flow/TimeControlSystem.h"

#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void TimeControlSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    const engine::ecs::Entity state = QueryExtensions::FirstOrDefault(_levelStateQuery);
    if (state.IsNull() || world.Get<LevelStateComponent>(state).levelState != LevelState::Started) return;
    _timeCountQuery.ForEach([&](engine::ecs::Entity, TimeCountComponent& timer) {
        timer.count -= deltaTime;
        if (timer.count <= 0) {
            timer.count = 0;
            Events::SendEvent(world, TimeCountFinishEvent{});
            Events::SendEvent(world, LevelPauseEvent{});
        }
    });
}
