/*
 * Decides what follows a won or failed stage from the static stage counters in LevelData, which
 * carry over from one world to the next. A win with stages left slides the camera out and ends the
 * level when the slide is done; the last stage reports the level's success instead. A failure goes
 * back to stage 0 and ends the level at once. OnAwake plays the other half of the slide for the
 * stage that follows.
 */
#include "game/flow/LevelStateEndSystem.h"

#include "engine/render/Camera.h"
#include "framework/events/EventHub.h"
#include "framework/tween/ValueTween.h"
#include "game/core/LevelData.h"
#include "game/flow/LevelEventLog.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
using Zelvo::Ecs::Tween::ValueTween;
namespace Events = Zelvo::Ecs::EventSystem;

void LevelStateEndSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelStateSuccessEvent, LevelStateFailEvent>(*this);
    // The first stage starts in place; a later one slides in.
    if (LevelData::levelStateIndex == 0) return;
    engine::render::Camera* camera = engine::render::Camera::main();
    if (!camera) return;
    engine::Transform& t = *camera->transform();
    t.SetPosition({kSlideInX, kSlideInY, t.position().z});
    ValueTween::MoveX(*World, t, 0, kSlideTime);
}

void LevelStateEndSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    const bool succeeded = hub.HasEvent<LevelStateSuccessEvent>();
    const bool failed = hub.HasEvent<LevelStateFailEvent>();
    // The level's state is read only in a frame that ends a stage.
    if (!succeeded && !failed) return;
    const engine::ecs::Entity level = QueryExtensions::FirstOrDefault(_levelStateQuery);
    // A level that is already finished ignores further stage results, so it is not won or failed
    // twice.
    if (!level.IsNull() && world.Get<LevelStateComponent>(level).levelState == LevelState::Finish) return;

    if (succeeded) {
        // A count of 0 or less is taken as 1 to keep the modulo valid. With 3 stages the index
        // goes 0, 1, 2 and then wraps to 0, which marks the level as won.
        const int count = LevelData::levelStateCount > 0 ? LevelData::levelStateCount : 1;
        const int next = (LevelData::levelStateIndex + 1) % count;
        LevelData::levelStateIndex = next;
        if (next != 0) {
            Events::SendEvent(world, BeforeLevelEndEvent{});
            LevelEventLog::Note("BeforeLevelEndEvent");
            // The callback runs after this function has returned, so it captures a pointer by
            // value; the world has to outlive the slide.
            engine::ecs::World* w = &world;
            if (engine::render::Camera* camera = engine::render::Camera::main()) {
                ValueTween::MoveX(world, *camera->transform(), kSlideOutX, kSlideTime,
                                  ValueTween::kDefaultEase, [w] { Events::SendEvent(*w, LevelEndEvent{}); });
            } else {
                // With no camera there is no slide to wait for, so the level end is sent now.
                Events::SendEvent(world, LevelEndEvent{});
            }
        } else {
            LevelData::showRoadMap = true;
            Events::SendEvent(world, LevelSuccessEvent{});
            LevelEventLog::Note("LevelSuccessEvent");
        }
    }
    if (failed) {
        LevelData::levelStateIndex = 0;
        Events::SendEvent(world, LevelFailEvent{});
        LevelEventLog::Note("LevelFailEvent");
        Events::SendEvent(world, LevelEndEvent{});
    }
}
