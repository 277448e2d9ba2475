/*
 * Turns a press into a change of the lifted screw. OnUpdate sends the press through a row of
 * checks, and one that fails drops the press rather than keeping it for later. It then looks for
 * the nearest screw and leaves the lifting, putting back and resetting to the board functions.
 * Which screw is lifted is read from the CurrentScrew component, not kept here.
 */
#include "game/board/PickScrewSystem.h"

#include <limits>

#include "framework/events/EventHub.h"
#include "game/board/ScrewPickActions.h"
#include "game/core/Setting.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void PickScrewSystem::OnAwake() {
    // Only a press or the level's end does something: the passes skip the system on other frames.
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(*World);
    _endMask = hub.MaskOf<LevelSuccessEvent, LevelFailEvent>();
    _inputData->WakeOnPress(*this);
    AlsoRunWhen(hub.VisibleTypes(), _endMask);
}

void PickScrewSystem::OnUpdate(float) {
    if (_levelSuccess) return;
    engine::ecs::World& world = *World;

    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_endMask == 0) _endMask = hub.MaskOf<LevelSuccessEvent, LevelFailEvent>();
    if (hub.AnyVisible(_endMask)) {
        // A loss sets this too, and OnUpdate never clears it, so on later frames presses end at
        // its first line.
        _levelSuccess = true;
        _currentScrewQuery.RemoveComponentForAll<CurrentScrew>();
    }
    if (!_inputData->mouseButtonDown) return;
    // An armed booster owns the taps.
    if (!QueryExtensions::IsEmpty(_screwRemoveBoosterQuery) ||
        !QueryExtensions::IsEmpty(_stickRemoveBoosterQuery))
        return;

    const engine::ecs::Entity level = QueryExtensions::FirstOrDefault(_levelStateQuery);
    if (!level.IsNull()) {
        const LevelState state = world.Get<LevelStateComponent>(level).levelState;
        if (state == LevelState::Paused || state == LevelState::Freeze) return;
    }
    if (!QueryExtensions::IsEmpty(_startMoveCountControlQuery) ||
        !QueryExtensions::IsEmpty(_screwMovementCompletedComponentQuery) ||
        !QueryExtensions::IsEmpty(_screwMovementQuery))
        return;
    // Last, as it costs the most: whether the press is over the interface.
    if (_inputData->IsOnUI()) return;

    const engine::Vector3 tap = _inputData->GetWorldPositionZ(_setting->pickMousePositionZ);
    float best = std::numeric_limits<float>::max();
    engine::ecs::Entity candidate;
    // The nearest screw decides; it is picked only if it lies within the threshold.
    _screwQuery.ForEach([&](engine::ecs::Entity e, ScrewComponent&, TransformRef& transform) {
        // Depth counts too: with a threshold of 0.5 and a depth gap of 0.3, a screw must lie
        // within 0.4 in the plane.
        const float d = (transform->position() - tap).magnitude();
        if (d < best) {
            best = d;
            // With a threshold of 0.5 and distances 0.9, 0.4, 0.6 in turn, the candidate is null,
            // then the second screw, and stays so. Of two equally near screws the first visited
            // wins.
            candidate = d < _setting->pickScrewThreshold ? e : engine::ecs::Entity{};
        }
    });
    if (candidate.IsNull() || !world.IsAlive(candidate)) return;

    ScrewComponent& picked = world.Get<ScrewComponent>(candidate);
    if (world.Has<CurrentScrew>(candidate)) {
        board::PutBackScrew(world, candidate, picked, *_setting);
    } else {
        // The old pick is let go before the new one is lifted. The inner check passes over a screw
        // that lost CurrentScrew in this frame but is still listed.
        _currentScrewQuery.ForEach([&](engine::ecs::Entity e, CurrentScrew&, ScrewComponent& screw) {
            if (world.Has<CurrentScrew>(e)) board::ResetScrew(world, e, screw);
        });
        board::LiftScrew(world, candidate, picked, *_setting);
    }
    board::RequestSoftHaptic(world, *_setting);
}
