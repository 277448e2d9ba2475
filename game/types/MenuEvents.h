/*
 * Fieldless signals: BoosterMenuProvider sends the two button events, and BoosterMenuSystem sends
 * the two Activate pop-up events.
 */
#pragma once
// In-level menus and booster pop-ups.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct ScrewRemoveBoosterButtonActive : IEvent {};
struct StickRemoveBoosterButtonActive : IEvent {};
struct ActivateScrewBoosterPopUpEvent : IEvent {};
struct ActivateStickBoosterPopUpEvent : IEvent {};
struct DeactivateBoosterPopUpEvent : IEvent {};
