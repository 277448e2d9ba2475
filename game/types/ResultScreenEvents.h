/*
 * The type sent is the whole message; no event here carries a value.
 */
#pragma once
// The out-of-moves and out-of-time screens.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct BoostMoveEvent : IEvent {};
struct BoostTimeEvent : IEvent {};
struct CloseMoveFailUIEvent : IEvent {};
struct CloseTimeFailUIEvent : IEvent {};
