#include "game/flow/TimeControlSystem.h"

#include "framework/events/EventHub.h"
#include "game/flow/LevelEventLog.h"
#include "game/flow/SpecialSceneLevel.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void TimeControlSystem::OnAwake() {
    // Without a stage loading or a clock running the passes skip the system.
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
    _timeCountQuery.WakeWhenMatching(*this);
}

void TimeControlSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    // Only boss and challenge records carry a time limit; the clock starts with the stage.
    if (Events::HasEvent<LevelLoadedEvent>(world)) {
        const engine::ecs::Entity levelEntity = QueryExtensions::FirstOrDefault(_levelDataQuery);
        const SpecialSceneLevel* special =
            levelEntity.IsNull() ? nullptr
                                 : SpecialSceneLevel::Of(world.Get<LevelDataComponent>(levelEntity));
        if (special && special->time > 0)
            world.Set(world.CreateEntity(), TimeCountComponent{special->time, 0, true});
    }
    // Without a clock there is nothing to count down, whatever the state.
    if (_timeCountQuery.Filter()->empty()) return;
    const engine::ecs::Entity state = QueryExtensions::FirstOrDefault(_levelStateQuery);
    if (state.IsNull() || world.Get<LevelStateComponent>(state).levelState != LevelState::Started) return;
    _timeCountQuery.ForEach([&](engine::ecs::Entity, TimeCountComponent& timer) {
        timer.count -= deltaTime;
        if (timer.count <= 0) {
            timer.count = 0;
            Events::SendEvent(world, TimeCountFinishEvent{});
            LevelEventLog::Note("TimeCountFinishEvent");
            Events::SendEvent(world, LevelPauseEvent{});
        }
    });
}
