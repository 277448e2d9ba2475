/*
 * Runs the wait between the last move and the end of the level. A level load puts
 * MovingObjectControlComponent on the sticks and lets the wait run. Each
 * StartMoveCountControlComponent carries two timers: the quiet time so far, and one that spaces
 * out the calls to AnyStickMoving. Motion seen at such a look starts the quiet time again; once it
 * reaches successWaitTime, the finish and pause events go out.
 */
#include "game/board/MovingObjectControlSystem.h"

#include <cmath>

#include "framework/events/EventHub.h"
#include "game/board/BoardPhysics.h"
#include "game/core/Setting.h"
#include "game/flow/LevelEventLog.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void MovingObjectControlSystem::OnAwake() {
    // Before the last move and with neither event visible nothing waits: the passes skip the system.
    Events::RunOnlyOnEvents<LevelLoadedEvent, LevelSuccessEvent>(*this);
    _startMoveCountControlQuery.WakeWhenMatching(*this);
}

void MovingObjectControlSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_eventMask == 0) _eventMask = hub.MaskOf<LevelLoadedEvent, LevelSuccessEvent>();
    if (hub.AnyVisible(_eventMask)) {
        if (hub.HasEvent<LevelLoadedEvent>()) {
            _stickComp.ForEach([&](engine::ecs::Entity e, StickComponent&) {
                world.Set(e, MovingObjectControlComponent{});
            });
            // True means the wait may run: a load sets it and a win clears it.
            _levelSuccess = true;
        }
        if (hub.HasEvent<LevelSuccessEvent>()) {
            _startMoveCountControlQuery.RemoveComponentForAll<StartMoveCountControlComponent>();
            _levelSuccess = false;
            return;
        }
    }
    if (!_levelSuccess) return;
    // Before the last move nothing waits: the state is not even read.
    if (_startMoveCountControlQuery.Filter()->empty()) return;
    const engine::ecs::Entity level = QueryExtensions::FirstOrDefault(_levelStateQuery);
    // Both timers stand still unless the level is Started, so a pause uses up none of the wait.
    if (level.IsNull() || world.Get<LevelStateComponent>(level).levelState != LevelState::Started) return;

    _startMoveCountControlQuery.ForEach([&](engine::ecs::Entity e, StartMoveCountControlComponent& control) {
        // The query can still list an entity whose component was removed in this frame.
        if (!world.Has<StartMoveCountControlComponent>(e)) return;
        control.time += deltaTime;
        control.intervaltime += deltaTime;
        if (control.time / _setting->successWaitTime >= 1) {
            Events::SendEvent(world, MoveCountFinishEvent{});
            Events::SendEvent(world, LevelPauseEvent{});
            LevelEventLog::Note("MoveCountFinishEvent");
            world.Remove<StartMoveCountControlComponent>(e);
            return;
        }
        if (control.intervaltime / _setting->successInterValTime > 1) {
            control.intervaltime = 0;
            // With a wait of 2 and an interval of 0.5, motion seen at time 1.6 sets it back to 0,
            // so the finish is at least another 2 away.
            if (AnyStickMoving()) control.time = 0;
        }
    });
}

bool MovingObjectControlSystem::AnyStickMoving() {
    bool moving = false;
    _objectIsVisibleControlQuery.ForEach(
        [&](engine::ecs::Entity, MovingObjectControlComponent&, BodyRef& body, TransformRef&) {
            if (moving || !body) return;
            // Spin counts as well as travel, and fabs lets a turn in either direction pass the
            // threshold.
            moving = board::LinearVelocity(*body).magnitude() > _setting->linearVelThreshold ||
                     std::fabs(board::AngularVelocity(*body)) > _setting->angularVelThreshold;
        });
    return moving;
}
