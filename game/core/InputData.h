#pragma once
// The pointer as the board sees it: a press this frame, whether it is over the interface, and where
// the ray from the current camera through it meets a plane.

#include <cstdint>

#include "engine/core/Math.h"
#include "framework/ecs/ZelvoInject.h"

namespace Game::ManagerSystem {

class InputData : public Zelvo::Ecs::Injectable {
  public:
    bool isActive = false;
    // 1 in the frame of a press, else 0. A word rather than a bool, so that a system acting only on
    // a press can have the passes skip it on the other frames (WakeOnPress).
    uint64_t mouseButtonDown = 0;

    // For a system whose update does nothing on a frame without a press (and waits for nothing
    // else not named the same way).
    void WakeOnPress(engine::ecs::ISystem& system) const { system.AlsoRunWhen(&mouseButtonDown, 1); }

    bool IsOnUI() const;
    engine::Vector3 GetWorldPositionX(float x) const;
    engine::Vector3 GetWorldPositionY(float y) const;
    engine::Vector3 GetWorldPositionZ(float z) const;
};

}  // namespace Game::ManagerSystem
