#pragma once
// Energy purchases and the energy menu.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct EnergyPurchasedEvent : IEvent {};
struct OpenEnergyMenu : IEvent {};
struct CloseEnergyMenu : IEvent {};
