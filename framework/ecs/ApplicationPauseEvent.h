#pragma once
#include "framework/events/EventHub.h"

namespace Zelvo::Ecs {

// The application went to the background (true) or came back (false).
struct ApplicationPauseEvent : EventSystem::IEvent {
    bool pauseStatus = false;
};

}  // namespace Zelvo::Ecs
