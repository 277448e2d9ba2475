#pragma once
#include "framework/ecs/ZelvoInject.h"
#include "game/core/InputData.h"

namespace Game::ManagerSystem {

// Samples the pointer once per frame into InputData.
class InputSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    InputData* _inputData = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_inputData); }
    void OnAwake() override { _inputData->isActive = true; }
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::ManagerSystem
