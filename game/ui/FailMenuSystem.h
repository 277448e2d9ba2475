#pragma once
// Opens the fail screen on a failed level. Until the move and time counters' screen systems run
// the out-of-moves and out-of-time screens, this system runs them.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/ui/FailMenuProvider.h"
#include "game/ui/MoveFailUIProvider.h"
#include "game/ui/TimeFailUIProvider.h"

namespace Game::UI::System {

class FailMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<FailMenuComponent> _failMenuQuery;
    Zelvo::Ecs::Query<MoveFailUIComponent> _moveFailUIQuery;
    Zelvo::Ecs::Query<TimeFailUIComponent> _timeFailUIQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_failMenuQuery);
        in(_moveFailUIQuery);
        in(_timeFailUIQuery);
        in(_levelDataQuery);
    }
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
