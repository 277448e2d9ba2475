/*
 * Earning and crediting are separate steps: a win or a removed gold item creates an entity with a
 * revenue record, and a claim or plain money event later reads a record back and credits the
 * balance through the data manager. OnUpdate asks the hub about all four events in one mask test
 * and enters Pay only when one of them is visible. Paying leaves the records in place, so Revenue
 * can be asked again.
 */
#include "game/economy/MoneySystem.h"

#include "engine/core/Input.h"
#include "framework/events/EventHub.h"
#include "game/data/Saturating.h"
#include "game/economy/MoneyEvents.h"
#include "game/flow/SpecialSceneLevel.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

// The newest record wins: rewards are not summed.
int MoneySystem::Revenue() {
    // Without a record the base is 1, so a claim with a factor of 3 still credits 3.
    int revenue = 1;
    _moneyRevenueQuery.ForEach(
        [&](engine::ecs::Entity, MoneyRevenueComponent& record) { revenue = record.baseMoneyRevenue; });
    return revenue;
}

void MoneySystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    if (_eventMask == 0)
        _eventMask = hub.MaskOf<LevelSuccessEvent, GoldItemRemovedEvent, ClaimMoneyEvent, MoneyEvent>();
    // Most frames pay nothing; the key below is still looked at.
    if (hub.AnyVisible(_eventMask)) Pay(world, hub);

    // Development shortcut.
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) _dataManager->EarnMoney(50);
}

void MoneySystem::Pay(engine::ecs::World& world, const Zelvo::Ecs::EventSystem::EventHub& hub) {
    if (hub.HasEvent<LevelSuccessEvent>()) {
        // A boss or challenge pays its record's reward instead of the level gold.
        const engine::ecs::Entity levelEntity = Zelvo::Ecs::QueryExtensions::FirstOrDefault(_levelDataQuery);
        const SpecialSceneLevel* special =
            levelEntity.IsNull() ? nullptr
                                 : SpecialSceneLevel::Of(world.Get<LevelDataComponent>(levelEntity));
        // A special level with revenueMoney of 0 or less pays the normal level gold, as does a
        // missing level entity.
        const int revenue =
            special && special->revenueMoney > 0 ? special->revenueMoney : RemoteManager::LevelGainGold;
        world.Set(world.CreateEntity(), MoneyRevenueComponent{revenue});
    }
    if (hub.HasEvent<GoldItemRemovedEvent>())
        world.Set(world.CreateEntity(), MoneyRevenueComponent{RemoteManager::GoldItemGainGold});

    if (hub.HasEvent<ClaimMoneyEvent>()) {
        const int revenue = Revenue();
        // Stays 1 when there is no claim bar, so the claim pays just the base; a base of 20 with a
        // factor of 3 pays 60.
        int factor = 1;
        _moneyClaimQuery.ForEach(
            [&](engine::ecs::Entity, MoneyClaimComponent& claim) { factor = claim.claimFactor; });
        _dataManager->EarnMoney(Zelvo::SaturatingMultiply(revenue, factor));
    }
    if (hub.HasEvent<MoneyEvent>()) _dataManager->EarnMoney(Revenue());
}
