/*
 * Grants energy for time away and for time in play. EnergyCreateSystem settles the time away and
 * makes sure a count-down entity exists; EnergyTimeSystem then runs that entity down. Both grant
 * through DataManager, calling TimeEnergyEarn before EarnEnergy.
 */
#include "game/economy/EnergyTimeSystems.h"

#include "framework/ecs/ApplicationPauseEvent.h"
#include "framework/events/EventHub.h"
#include "game/economy/EnergyRecharge.h"
#include "game/services/RemoteManager.h"

namespace Events = Zelvo::Ecs::EventSystem;

void EnergyCreateSystem::OnAwake() {
    Events::RunOnlyOnEvents<Zelvo::Ecs::ApplicationPauseEvent>(*this);
    // Called directly because later updates wait for a pause event.
    CatchUp();
}

void EnergyCreateSystem::OnUpdate(float) {
    for (const auto& pause : Events::ListenEvent<Zelvo::Ecs::ApplicationPauseEvent>(*World))
        if (!pause.pauseStatus) CatchUp();
}

void EnergyCreateSystem::CatchUp() {
    Zelvo::EnergyData& energy = _dataManager->GameData.energyData;
    float countDown = static_cast<float>(RemoteManager::EnergyRechargeTime);
    // A record not yet saved has no earlier stamp to measure from, so it gets the full amount and
    // a full period.
    if (!energy.saved) {
        _dataManager->TimeEnergyEarn();
        _dataManager->EarnEnergy(RemoteManager::MaxEnergy);
    } else {
        const EnergyCatchUp due = CatchUpEnergy(energy, engine::WallClock::Now(), RemoteManager::MaxEnergy,
                                                RemoteManager::EnergyRechargeTime);
        if (due.amount >= 1) {
            _dataManager->TimeEnergyEarn();
            _dataManager->EarnEnergy(due.amount);
        }
        countDown = due.countDown;
    }
    // A resume leaves a running count-down as it is.
    if (Zelvo::Ecs::QueryExtensions::IsEmpty(_energyTimeQuery))
        World->Set(World->CreateEntity(), EnergyTimeComponent{countDown});
}

void EnergyTimeSystem::OnUpdate(float deltaTime) {
    _energyTimeQuery.ForEach([&](engine::ecs::Entity, EnergyTimeComponent& countDown) {
        countDown.time -= deltaTime;
        if (countDown.time > 0) return;
        // Restarts from a full period even when energy is full, so one update gives at most one
        // point however long the frame was.
        countDown.time = static_cast<float>(RemoteManager::EnergyRechargeTime);
        if (_dataManager->GameData.energyData.currentEnergy < RemoteManager::MaxEnergy) {
            _dataManager->TimeEnergyEarn();
            _dataManager->EarnEnergy(1);
        }
    });
}
