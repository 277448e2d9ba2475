#pragma once
// The pointer as the board sees it: a press this frame, whether it is over the interface, and where
// the ray from the current camera through it meets a plane.

#include "engine/core/Math.h"
#include "framework/ecs/ZelvoInject.h"

namespace Game::ManagerSystem {

class InputData : public Zelvo::Ecs::Injectable {
  public:
    bool isActive = false;
    bool mouseButtonDown = false;

    bool IsOnUI() const;
    engine::Vector3 GetWorldPositionX(float x) const;
    engine::Vector3 GetWorldPositionY(float y) const;
    engine::Vector3 GetWorldPositionZ(float z) const;
};

}  // namespace Game::ManagerSystem
