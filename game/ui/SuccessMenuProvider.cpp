/*
 * Turns the two buttons of the success screen into events. The claim button asks for a rewarded
 * ad, whose callbacks either send the claim with a delayed level end or give the buttons back. The
 * continue button sends the plain money event and the same delayed level end at once. Handlers
 * that send events look up the default world when they run and do nothing without one.
 */
#include "game/ui/SuccessMenuProvider.h"

#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/core/Setting.h"
#include "game/economy/MoneyComponents.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/AdsWrapper.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;
using Zelvo::Ecs::ZelvoInject;

void SuccessMenuProvider::Start() {
    LateEntityProvider::Start();
    if (claimButton) claimButton->AddListener([this] { ClaimContinueButton(); });
    if (continueButton) continueButton->AddListener([this] { ContinueButton(); });
}

void SuccessMenuProvider::SetButtons(bool interactable) {
    if (claimButton) claimButton->interactable = interactable;
    if (continueButton) continueButton->interactable = interactable;
}

void SuccessMenuProvider::ClaimContinueButton() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    const bool started = ZelvoInject::GetInjection<AdsWrapper>(*world).ShowRewarded(
        [this] { RewardSuccess(); }, [this] { RewardSkipped(); }, AdCodes::RewardedCategoryIncome,
        AdCodes::RewardedSourceNormalLevel, RewardImpressionType::rw_claim_3x);
    // When no ad starts, the buttons stay as they are, so the player can tap again or continue.
    if (!started) return;
    SetButtons(false);
    Events::SendEvent(*world, StopClaimMoneyEvent{});
}

// The buttons are not switched on again here: the level is about to end, and a second tap would
// send the claim once more.
void SuccessMenuProvider::RewardSuccess() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    Events::SendEvent(*world, ClaimMoneyEvent{});
    Events::SendEvent(*world,
                      DelayedLevelEndEvent{{}, ZelvoInject::GetInjection<Setting>(*world).delayEndTime});
    world->Set(world->CreateEntity(), MonetClaimActiveComponent{});
}

void SuccessMenuProvider::RewardSkipped() {
    SetButtons(true);
}

void SuccessMenuProvider::ContinueButton() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    // Off before the events go out, so a second tap during the delay cannot send the money event
    // twice.
    SetButtons(false);
    Events::SendEvent(*world, MoneyEvent{});
    Events::SendEvent(*world,
                      DelayedLevelEndEvent{{}, ZelvoInject::GetInjection<Setting>(*world).delayEndTime});
}
