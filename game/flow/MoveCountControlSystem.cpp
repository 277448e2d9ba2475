#include "game/flow/MoveCountControlSystem.h"

#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void MoveCountControlSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_loadedMask == 0) _loadedMask = hub.MaskOf<LevelLoadedEvent>();
    if (hub.AnyVisible(_loadedMask)) {
        const engine::ecs::Entity levelEntity = QueryExtensions::FirstOrDefault(_levelDataQuery);
        const LevelDataComponent* level =
            levelEntity.IsNull() ? nullptr : &world.Get<LevelDataComponent>(levelEntity);
        const int limit = level && level->currentLevel ? level->currentLevel->moveCount : 0;
        // No limit, no counter.
        if (limit > 0) world.Set(world.CreateEntity(), MoveCountComponent{0, 0, limit, true});
    }

    // A level without a move limit has no counter: nothing to count, no state to read.
    if (_moveCountQuery.Filter()->empty()) return;
    // No flight landed and no counter has a change to show: the state is not even read.
    if (_screwMovementCompletedQuery.Filter()->empty()) {
        // Usually one counter: looked at by id, without the walk's run bookkeeping.
        const engine::ecs::ComponentStore<MoveCountComponent>& counters =
            world.GetStash<MoveCountComponent>();
        bool quiet = true;
        _moveCountQuery.VisitMatched([&](engine::ecs::Entity e) {
            const MoveCountComponent& counter = counters.At(e.id);
            if (counter.isStart && (counter.moveCount < counter.currentMoveCount || counter.moveCount <= 0))
                quiet = false;
        });
        if (quiet) return;
    }
    const engine::ecs::Entity state = QueryExtensions::FirstOrDefault(_levelStateQuery);
    if (state.IsNull() || world.Get<LevelStateComponent>(state).levelState != LevelState::Started) return;
    _moveCountQuery.ForEach([&](engine::ecs::Entity, MoveCountComponent& counter) {
        if (!counter.isStart) return;
        // Flights that landed last frame; the landing mark lasts one frame.
        const int done = QueryExtensions::GetLengthSlow(_screwMovementCompletedQuery);
        counter.moveCount -= done;
        counter.usedMoveCount += done;
        if (counter.moveCount < counter.currentMoveCount) {
            counter.currentMoveCount = counter.moveCount;
            counter.totalCount += 1;
        }
        if (counter.moveCount <= 0) {
            counter.moveCount = 0;
            counter.isStart = false;
            world.Set(world.CreateEntity(), StartMoveCountControlComponent{0, 0});
        }
    });
}
