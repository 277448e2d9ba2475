#pragma once
// The challenge menu and its pop-up.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct OpenChallengeMenu : IEvent {};
struct CloseChallengeMenu : IEvent {};
struct ActivateChallengeLevelPopUpEvent : IEvent {};
struct DeactivateChallengeLevelPopUpEvent : IEvent {};
