/*
 * Both events name the booster by kind, which is ScrewBooster, the zero value, until set.
 */
#pragma once
// Booster use and purchase.

#include "framework/events/EventHub.h"
#include "game/types/BoosterType.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct BoosterUsedEvent : IEvent {
    BoosterType boosterType{};
};
struct BoosterPurchasedEvent : IEvent {
    BoosterType boosterType{};
};
