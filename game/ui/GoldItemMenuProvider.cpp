/*
 * Turns the gold pop-up's two buttons into money events and a timed close. Claim goes through a
 * rewarded ad and pays out in its success callback, while Continue sends MoneyEvent at once. Both
 * paths switch the buttons off against a second press and end in CloseLater, whose component
 * GoldItemRemovedSystem counts down.
 */
#include "game/ui/GoldItemMenuProvider.h"

#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/core/Setting.h"
#include "game/economy/MoneyComponents.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/AdsWrapper.h"

namespace Events = Zelvo::Ecs::EventSystem;
using Zelvo::Ecs::ZelvoInject;

void GoldItemMenuProvider::Start() {
    LateEntityProvider::Start();
    if (claimButton) claimButton->AddListener([this] { ClaimContinueButton(); });
    if (continueButton) continueButton->AddListener([this] { ContinueButton(); });
}

void GoldItemMenuProvider::SetButtons(bool interactable) {
    if (claimButton) claimButton->interactable = interactable;
    if (continueButton) continueButton->interactable = interactable;
}

// The pop-up is not hidden here: a fresh entity carries the delay from Setting and an elapsed time
// of 0.
void GoldItemMenuProvider::CloseLater(engine::ecs::World& world) {
    world.Set(world.CreateEntity(), DelayedCloseGoldClaimActiveComponent{
                                        ZelvoInject::GetInjection<Setting>(world).delayEndTime, 0});
}

void GoldItemMenuProvider::ClaimContinueButton() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    const bool started = ZelvoInject::GetInjection<AdsWrapper>(*world).ShowRewarded(
        [this] { RewardSuccess(); }, [this] { RewardSkipped(); }, AdCodes::RewardedCategoryIncome,
        AdCodes::RewardedSourceNormalLevel, RewardImpressionType::rw_claim_3x);
    // When no ad starts, the buttons stay on and the player can still press Continue.
    if (!started) return;
    SetButtons(false);
    Events::SendEvent(*world, StopClaimMoneyEvent{});
}

void GoldItemMenuProvider::RewardSuccess() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    Events::SendEvent(*world, ClaimMoneyEvent{});
    world->Set(world->CreateEntity(), MonetClaimActiveComponent{});
    CloseLater(*world);
}

// An ad that was not finished pays nothing and gives both choices back.
void GoldItemMenuProvider::RewardSkipped() {
    SetButtons(true);
}

void GoldItemMenuProvider::ContinueButton() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    SetButtons(false);
    Events::SendEvent(*world, MoneyEvent{});
    CloseLater(*world);
}
