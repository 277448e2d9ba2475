#pragma once
// What DataManager announces after a balance changes; seen by systems in the following frame.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct MoneyUpdateEvent : IEvent {
    int totalMoney = 0;
    int amount = 0;
};
struct EnergyUpdateEvent : IEvent {
    int totalEnergy = 0;
    int amount = 0;
};
struct ScrewRemoveBoosterUpdateEvent : IEvent {};
struct StickRemoveBoosterUpdateEvent : IEvent {};
