/*
 * Plain event payloads, where an index that the sender leaves unset reads as 0.
 */
#pragma once
// Challenge entries and boss offers.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct ChallengeLevelUnlockEvent : IEvent {
    int challengeLevelIndex = 0;
};
struct ChallengeLevelTapPlayEvent : IEvent {
    int challengeLevelIndex = 0;
};
struct ChallengeTapLivesEndEvent : IEvent {
    int challengeLevelIndex = 0;
};
struct ChallengeLevelClosedEvent : IEvent {};
// Counts as a refusal unless the sender sets isAccepted.
struct BossOfferResultEvent : IEvent {
    bool isAccepted = false;
};
