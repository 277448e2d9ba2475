/*
 * Answers a continue reward by topping up the running counters. OnAwake limits the system to
 * frames with a move or time event; OnUpdate then reads the level's data and adds the amount from
 * ExtraMoves or ExtraTime to the matching counters.
 */
#include "game/boosters/BoosterRewardSystem.h"

#include "framework/events/EventHub.h"
#include "game/flow/SpecialSceneLevel.h"
#include "game/types/ResultScreenEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

int BoosterRewardSystem::ExtraMoves(const LevelDataComponent& level) {
    // Levels of another type, or without a loaded record, give 0, so the event then restarts the
    // counter without adding moves.
    return level.levelType == LevelType::Normal && level.currentLevel ? level.currentLevel->extraMove : 0;
}

// Normal records carry no extra time.
int BoosterRewardSystem::ExtraTime(const LevelDataComponent& level) {
    const SpecialSceneLevel* special = SpecialSceneLevel::Of(level);
    return special ? special->extraTime : 0;
}

void BoosterRewardSystem::OnAwake() {
    Events::RunOnlyOnEvents<BoostMoveEvent, BoostTimeEvent>(*this);
}

void BoosterRewardSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const engine::ecs::Entity levelEntity = QueryExtensions::FirstOrDefault(_levelDataQuery);
    const LevelDataComponent level =
        levelEntity.IsNull() ? LevelDataComponent{} : world.Get<LevelDataComponent>(levelEntity);

    if (Events::HasEvent<BoostMoveEvent>(world)) {
        const int extra = ExtraMoves(level);
        _countDownTouchQuery.ForEach([&](engine::ecs::Entity, MoveCountComponent& counter) {
            counter.isStart = true;
            // Added to what is left, not set: 2 moves left and an extraMove of 5 give 7.
            counter.moveCount += extra;
        });
    }
    if (Events::HasEvent<BoostTimeEvent>(world)) {
        const int extra = ExtraTime(level);
        _countDownTimeQuery.ForEach([&](engine::ecs::Entity, TimeCountComponent& timer) {
            timer.isStart = false;
            timer.count += static_cast<float>(extra);
        });
    }
}
