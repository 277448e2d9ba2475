#pragma once
// Rewarded ad outcomes.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

// How a rewarded ad ended.
enum class OmbraRewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };

struct OmbraRewardedAdResultEvent : IEvent {
    OmbraRewardedAdResult result{};
};
