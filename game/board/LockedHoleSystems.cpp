/*
 * Handles locked holes in two steps: one system hides them on listed levels when a level loads,
 * the other writes the price on the tags and sells a hole to a tap. A purchase runs from the press
 * to the nearest lock in reach, then the money check, then payment and removal of the lock
 * component. Other systems learn of the outcome through events.
 */
#include "game/board/LockedHoleSystems.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/board/BoardGeometry.h"
#include "game/board/HoleLockViews.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/HapticComponent.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoardEvents.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void LockedHoleCheckSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void LockedHoleCheckSystem::OnUpdate(float) {
    if (!Events::HasEvent<LevelLoadedEvent>(*World)) return;
    const std::vector<int>& levels = RemoteManager::LockedHoleLevelIndex;
    // Levels missing from the remote list keep their locked holes.
    if (std::find(levels.begin(), levels.end(), _dataManager->GameData.level) == levels.end()) return;
    _lockedHoleQuery.ForEach([&](engine::ecs::Entity, ScrewHoleLockComponent&, TransformRef& transform) {
        // Switches off the whole hole object, not just its padlock; the lock component stays on
        // the entity.
        if (transform && transform->gameObject()) transform->gameObject()->SetActive(false);
    });
}

void ScrewHoleLockingSystem::OnAwake() {
    // With no lock on the board only the level's load has something to write: the passes skip the
    // system on every other frame.
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
    // Besides the load event, a matching lock wakes the system, so that presses are seen on
    // ordinary frames.
    _screwHoleLockQuery.WakeWhenMatching(*this);
}

void ScrewHoleLockingSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_loadedMask == 0) _loadedMask = hub.MaskOf<LevelLoadedEvent>();
    if (hub.AnyVisible(_loadedMask)) {
        char digits[16];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, RemoteManager::UnlockScrewHolePrice).ptr;
        _screwHoleLockQuery.ForEach(
            [&](engine::ecs::Entity, ScrewHoleComponent&, ScrewHoleLockComponent& lock, TransformRef&) {
                // to_chars writes no terminating zero, so the text is taken from the range up to
                // end.
                if (lock.costText) lock.costText->text.assign(digits, end);
            });
    }
    // With no lock left on the board a press has nothing to open: the interface is not asked.
    if (!_inputData->mouseButtonDown || _screwHoleLockQuery.Filter()->empty() || _inputData->IsOnUI()) return;

    const engine::Vector3 tap = _inputData->GetWorldPositionZ(_setting->pickMousePositionZ);
    float best = std::numeric_limits<float>::max();
    engine::ecs::Entity target;
    _screwHoleLockQuery.ForEach(
        [&](engine::ecs::Entity e, ScrewHoleComponent&, ScrewHoleLockComponent&, TransformRef& transform) {
            const float d = board::PlanarDistance(tap, transform->position());
            // Keeps the nearest lock strictly inside the threshold. With a threshold of 0.5 and
            // locks at 0.4 and 0.3, the second replaces the first; one at exactly 0.5 is ignored.
            if (d < best && d < _setting->pickScrewHoleThreshold) {
                best = d;
                target = e;
            }
        });
    if (target.IsNull()) return;

    ScrewHoleLockComponent& lock = world.Get<ScrewHoleLockComponent>(target);
    // Money equal to the price is enough.
    if (_dataManager->GameData.money < RemoteManager::UnlockScrewHolePrice) {
        Events::SendEvent(world, NotEnoughMoneyEvent{});
        engine::Log::Info(" not Enough Money screw hole");
        // The lock itself answers the tap too, so the refusal is seen where the finger is.
        if (lock.lockObject)
            if (auto* view = lock.lockObject->GetComponent<HoleLockView>()) view->Refuse();
        return;
    }
    _dataManager->EarnMoney(-RemoteManager::UnlockScrewHolePrice);
    // The padlock is hidden before the removal below, because lock refers to the component that is
    // about to go.
    if (lock.lockObject) lock.lockObject->SetActive(false);
    // Without this component the hole leaves the query, so another tap cannot charge for it again.
    world.Remove<ScrewHoleLockComponent>(target);
    Events::SendEvent(world, ScrewHoleUnlockingEvent{});
    Events::SendEvent(world, BoosterUsedEvent{.boosterType = BoosterType::UnlockingBooster});
    // The haptic request gets an entity of its own, apart from the hole.
    world.Set(world.CreateEntity(),
              HapticComponent{.hapticTypes = HapticPreset::MediumImpact, .intervalTime = 0});
}
