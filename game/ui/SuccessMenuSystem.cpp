/*
 * Activates the success screen on a level win, marks it as open with a component on a new entity,
 * and keeps writing the base and the multiplied amount while such a mark exists. The win event
 * brings the system to the first part, and a match on the mark keeps it running for the second.
 */
#include "game/ui/SuccessMenuSystem.h"

#include "engine/scene/GameObject.h"
#include "framework/events/EventHub.h"
#include "game/services/RemoteManager.h"
#include "game/types/LevelEvents.h"
#include "game/ui/CountsText.h"

using Zelvo::Ecs::QueryExtensions;

namespace Game::UI::System {

void SuccessMenuSystem::OnAwake() {
    Zelvo::Ecs::EventSystem::RunOnlyOnEvents<LevelSuccessEvent>(*this);
    _successMenuActiveQuery.WakeWhenMatching(*this);
}

void SuccessMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (Zelvo::Ecs::EventSystem::HasEvent<LevelSuccessEvent>(world))
        _successMenuQuery.ForEach([&](engine::ecs::Entity, SuccessMenuComponent& menu) {
            if (menu.parent) menu.parent->SetActive(true);
            // The win has already raised the saved level: with 6, the bar first shows when level 6 is
            // won.
            if (RemoteManager::SuccessGoldClaimLevel < _dataManager->GameData.level && menu.goldClaimParent)
                menu.goldClaimParent->SetActive(true);
            // Filters take in new components at a commit, so the check below need not see this
            // mark in the same run.
            world.Set(world.CreateEntity(), SuccessMenuActiveComponent{});
        });

    if (QueryExtensions::IsEmpty(_successMenuActiveQuery)) return;
    // An amount stays 0 when no entity carries its component; with several, the last one visited
    // counts. A base of 50 and a factor of 3 show as 50 and 150.
    int base = 0;
    _moneyRevenueQuery.ForEach(
        [&](engine::ecs::Entity, MoneyRevenueComponent& r) { base = r.baseMoneyRevenue; });
    int factor = 0;
    _moneyClaimQuery.ForEach([&](engine::ecs::Entity, MoneyClaimComponent& c) { factor = c.claimFactor; });
    _successMenuQuery.ForEach([&](engine::ecs::Entity, SuccessMenuComponent& menu) {
        if (menu.claimRevenueText) CountsText::SetNumber(*menu.claimRevenueText, base * factor);
        if (menu.baseRevenueText) CountsText::SetNumber(*menu.baseRevenueText, base);
    });
}

}  // namespace Game::UI::System
