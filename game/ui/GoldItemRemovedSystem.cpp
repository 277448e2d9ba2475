/*
 * Runs the gold pop-up from opening to closing. GoldItemRemovedEvent shows the menu and creates a
 * marker component; while that marker exists, the amounts are rewritten on each update from the
 * current revenue and claim factor. The player's choice adds a delayed-close component elsewhere,
 * and its expiry hides the menu, sends the follow-up events and removes both components.
 */
#include "game/ui/GoldItemRemovedSystem.h"

#include <cstdio>
#include "game/flow/LevelEventLog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/types/BoardEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace {
// Decimal text without a heap allocation on the frames the pop-up stays open.
void SetNumber(engine::ui::Text* text, int value) {
    // The text is assigned only when its digits differ, so an unchanged amount does not touch it.
    if (!text) return;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    if (text->text != buffer) text->text = buffer;
}
}  // namespace

// The event alone would wake the system just for the opening; the two queries keep it running
// while the pop-up is open or waiting to close.
void GoldItemRemovedSystem::OnAwake() {
    Events::RunOnlyOnEvents<GoldItemRemovedEvent>(*this);
    _goldItemMoneyClaimActiveEComponentQuery.WakeWhenMatching(*this);
    _delayedCloseGoldClaimActiveComponentQuery.WakeWhenMatching(*this);
}

void GoldItemRemovedSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    if (Events::HasEvent<GoldItemRemovedEvent>(world))
        _goldItemMenuComponentQuery.ForEach([&](engine::ecs::Entity, GoldItemMenuComponent& menu) {
            engine::Log::Info(" gold Item Removed ");
            if (menu.parent) menu.parent->SetActive(true);
            world.Set(world.CreateEntity(), GoldItemMoneyClaimActiveComponent{});
        });

    _goldItemMoneyClaimActiveEComponentQuery.ForEach(
        [&](engine::ecs::Entity, GoldItemMoneyClaimActiveComponent&) {
            // A base of 20 with a factor of 3 shows 60 and 20. Without a revenue or claim
            // component the zeros stand.
            int base = 0, factor = 0;
            _moneyRevenueQuery.ForEach([&](engine::ecs::Entity, MoneyRevenueComponent& revenue) {
                base = revenue.baseMoneyRevenue;
            });
            _moneyClaimQuery.ForEach(
                [&](engine::ecs::Entity, MoneyClaimComponent& claim) { factor = claim.claimFactor; });
            _goldItemMenuComponentQuery.ForEach([&](engine::ecs::Entity, GoldItemMenuComponent& menu) {
                SetNumber(menu.claimRevenueText, base * factor);
                SetNumber(menu.baseRevenueText, base);
            });
        });

    _delayedCloseGoldClaimActiveComponentQuery.ForEach(
        [&](engine::ecs::Entity e, DelayedCloseGoldClaimActiveComponent& close) {
            close.time += deltaTime;
            // The ratio must pass 1: with a delay of 0.5 and steps of 0.25, the second step gives
            // exactly 1 and waits, and the third closes.
            if (close.time / close.delayTime <= 1) return;
            _goldItemMenuComponentQuery.ForEach([&](engine::ecs::Entity, GoldItemMenuComponent& menu) {
                if (menu.parent) menu.parent->SetActive(false);
                Events::SendEvent(world, StickHasFellEvent{});
                Events::SendEvent(world, GoldClaimUiClosedEvent{});
                LevelEventLog::Note("GoldClaimUiClosedEvent");
            });
            // With the markers gone the amounts are no longer refreshed.
            _goldItemMoneyClaimActiveEComponentQuery.ForEach(
                [&](engine::ecs::Entity open, GoldItemMoneyClaimActiveComponent&) {
                    world.Remove<GoldItemMoneyClaimActiveComponent>(open);
                });
            world.Remove<DelayedCloseGoldClaimActiveComponent>(e);
        });
}
