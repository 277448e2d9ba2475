/*
 * Events without data that open and close the settings panel.
 */
#pragma once
// The settings panel.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct OpenSettingsUIEvent : IEvent {};
struct CloseSettingsUIEvent : IEvent {};
