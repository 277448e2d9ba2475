#pragma once
// Opens the fail screen on a failed level.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/ui/FailMenuProvider.h"

namespace Game::UI::System {

class FailMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<FailMenuComponent> _failMenuQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_failMenuQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
