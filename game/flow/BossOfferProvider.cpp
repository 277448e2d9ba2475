/*
 * Turns a tap on either button into a tag on the offer's entity, and sends a result event that
 * carries true for accept and false for decline.
 */
#include "game/flow/BossOfferProvider.h"

#include "engine/ui/Button.h"
#include "framework/events/EventHub.h"
#include "game/flow/ChallengeEvents.h"

void BossOfferProvider::Start() {
    if (!HasEntity()) OnEnable();
    if (acceptButton) acceptButton->AddListener([this] { Accept(); });
    if (declineButton) declineButton->AddListener([this] { Decline(); });
}

void BossOfferProvider::Accept() {
    // Without an entity there is nothing to tag, so the tap is dropped.
    if (!HasEntity()) return;
    world()->Set(entity(), BossAcceptedTag{});
    Zelvo::Ecs::EventSystem::SendEvent(*world(), BossOfferResultEvent{{}, true});
}

void BossOfferProvider::Decline() {
    if (!HasEntity()) return;
    world()->Set(entity(), BossDeclinedTag{});
    Zelvo::Ecs::EventSystem::SendEvent(*world(), BossOfferResultEvent{{}, false});
}
