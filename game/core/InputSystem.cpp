/*
 * Clears the press before checking isActive, so switching input off cannot leave an old press
 * standing.
 */
#include "game/core/InputSystem.h"

#include "engine/core/Input.h"

namespace Game::ManagerSystem {

void InputSystem::OnUpdate(float) {
    _inputData->mouseButtonDown = 0;
    if (!_inputData->isActive) return;
    if (engine::Input::GetMouseButtonDown(0)) _inputData->mouseButtonDown = 1;
}

}  // namespace Game::ManagerSystem
