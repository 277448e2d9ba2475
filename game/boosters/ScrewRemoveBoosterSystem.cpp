/*
 * Handles the screw booster from button press to payment. The armed state is the existence of a
 * ScrewRemoveBoosterComponent entity, which OnUpdate creates, reads and removes. A frame is
 * handled in a fixed order: the level's end, then the button, then a tap on the board. A tap that
 * finds an affordable screw hands it to the removal animation through a marker component and pays
 * at once.
 */
#include "game/boosters/ScrewRemoveBoosterSystem.h"

#include <limits>

#include "framework/events/EventHub.h"
#include "game/boosters/BoosterComponents.h"
#include "game/boosters/BoosterPayment.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void ScrewRemoveBoosterSystem::OnAwake() {
    // Neither armed nor pressed nor put away: a tap is not the booster's, and the passes skip it.
    Events::RunOnlyOnEvents<LevelSuccessEvent, LevelFailEvent, BeforeLevelEndEvent,
                            ScrewRemoveBoosterButtonActive>(*this);
    _screwRemoveBoosterQuery.WakeWhenMatching(*this);
}

void ScrewRemoveBoosterSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    // Comes first, so a button press in the frame where the level ends can't arm the booster.
    if (boosters::LevelEnds(world)) {
        _screwRemoveBoosterQuery.RemoveAllEntities();
        return;
    }
    // Read before the button is handled, so the press that arms the booster is not also taken as a
    // tap on a screw.
    const bool armed = !QueryExtensions::IsEmpty(_screwRemoveBoosterQuery);

    if (Events::HasEvent<ScrewRemoveBoosterButtonActive>(world)) {
        if (armed) {
            _screwRemoveBoosterQuery.RemoveAllEntities();
        } else if (!boosters::CanPay(boosters::PriceOf(BoosterType::ScrewBooster, *_dataManager),
                                     _dataManager->GameData.money)) {
            boosters::RefuseForMoney(world, BoosterType::ScrewBooster);
            return;
        } else {
            world.Set(world.CreateEntity(), ScrewRemoveBoosterComponent{});
        }
    }

    if (!armed || !_inputData->mouseButtonDown || _inputData->IsOnUI()) return;

    // The same nearest-screw choice as picking.
    const engine::Vector3 tap = _inputData->GetWorldPositionZ(_setting->pickMousePositionZ);
    float best = std::numeric_limits<float>::max();
    engine::ecs::Entity target;
    _screwQuery.ForEach([&](engine::ecs::Entity e, ScrewComponent&, TransformRef& transform) {
        const float d = (transform->position() - tap).magnitude();
        if (d < best) {
            best = d;
            // The nearest screw counts only within the threshold. With a threshold of 0.5,
            // distances of 0.8 and then 0.3 first leave the target null and then select the second
            // screw.
            target = d < _setting->pickScrewThreshold ? e : engine::ecs::Entity{};
        }
    });
    if (target.IsNull() || !world.IsAlive(target)) return;

    // The balance may have dropped since the booster was armed (the other booster was paid for).
    if (!boosters::CanPay(boosters::PriceOf(BoosterType::ScrewBooster, *_dataManager),
                          _dataManager->GameData.money)) {
        _screwRemoveBoosterQuery.RemoveAllEntities();
        boosters::RefuseForMoney(world, BoosterType::ScrewBooster);
        return;
    }

    const engine::Vector3 screwPosition = world.Get<TransformRef>(target)->position();
    engine::ecs::Entity freedHole;
    _screwHoleQuery.ForEach([&](engine::ecs::Entity e, ScrewHoleComponent&, TransformRef& hole) {
        const engine::Vector3 d = hole->position() - screwPosition;
        // Compared in x and y only, so a difference in depth doesn't hide the screw's hole.
        if (engine::Vector2(d.x, d.y).magnitude() < _setting->setScrewToScrewHoleThreshold) freedHole = e;
    });
    // A screw with no hole close enough is still removed; there is just no hole to free.
    if (!freedHole.IsNull()) world.Get<ScrewHoleComponent>(freedHole).isOccupied = false;

    world.Set(target, RemoveScrewBoosterAnimPart1Component{});
    // One arming is good for one screw: the booster is disarmed in the same frame as the payment.
    _screwRemoveBoosterQuery.RemoveAllEntities();
    boosters::Pay(world, *_dataManager, BoosterType::ScrewBooster);
}
