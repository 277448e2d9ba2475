#pragma once
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"

namespace Game::ManagerSystem {

// Removes its entity once `time` seconds of frame time have run down.
struct DestroyComponent {
    float time = 0;
};

// Cleanup pass: counts timers down and disposes entities whose time is up, with the scene objects
// their engine references point at.
class DestroySystem : public Zelvo::Ecs::CleanupSystem {
  public:
    Zelvo::Ecs::Query<DestroyComponent> _destroyQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_destroyQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::ManagerSystem
