#pragma once
// One-shot delayed calls as routines for the scene helper's runner.

#include <functional>
#include <memory>

#include "engine/scene/RoutineRunner.h"

namespace Zelvo {

class ZelvoCoroutine {
  public:
    // First step waits `delay` seconds of game time, the second calls `func` once and ends.
    static std::unique_ptr<engine::IRoutine> Wait(float delay, std::function<void()> func);
};

}  // namespace Zelvo
