/*
 * Both events carry the same payload, so only the struct type tells use from purchase.
 */
#pragma once
// Booster use and purchase.

#include "framework/events/EventHub.h"
#include "game/boosters/BoosterType.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct BoosterUsedEvent : IEvent {
    BoosterType boosterType{};
};
struct BoosterPurchasedEvent : IEvent {
    BoosterType boosterType{};
};
