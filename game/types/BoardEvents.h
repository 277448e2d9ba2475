#pragma once
// What happens on the board: sticks falling out, gold items, holes unlocked, moves used up.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct StickHasFellEvent : IEvent {};
struct GoldItemRemovedEvent : IEvent {};
struct GoldClaimUiClosedEvent : IEvent {};
struct ScrewHoleUnlockingEvent : IEvent {};
struct MoveCountFinishEvent : IEvent {};
