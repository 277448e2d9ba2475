/*
 * Signals told apart by their type alone, since all but two have no fields; LevelLoadedEvent
 * carries a level number and DelayedLevelEndEvent a delay, each zero unless the sender sets it.
 */
#pragma once
// The level lifecycle and its screens talk through these.

#include "framework/events/EventHub.h"

using Zelvo::Ecs::EventSystem::IEvent;

struct LevelLoadedEvent : IEvent {
    int level = 0;
};
struct LevelStartedEvent : IEvent {};
struct LevelSuccessEvent : IEvent {};
struct LevelFailEvent : IEvent {};
struct LevelPauseEvent : IEvent {};
struct LevelFreezeEvent : IEvent {};
struct LevelRestartEvent : IEvent {};
struct LevelEndEvent : IEvent {};
struct LevelStateSuccessEvent : IEvent {};
struct LevelStateFailEvent : IEvent {};
struct BeforeLevelEndEvent : IEvent {};
struct DelayedLevelEndEvent : IEvent {
    float delayTime = 0;
};
struct TimeCountFinishEvent : IEvent {};
