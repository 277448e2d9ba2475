#pragma once
// Gold: rewards, claims and refusals.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct NotEnoughMoneyEvent : IEvent {};
struct ClaimMoneyEvent : IEvent {};
struct StopClaimMoneyEvent : IEvent {};
struct MoneyEvent : IEvent {};
