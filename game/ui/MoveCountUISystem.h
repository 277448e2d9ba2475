#pragma once
// Shows the moves left of the stage's move counter.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/MoveCountComponents.h"
#include "game/ui/ChallengeCountsComponent.h"
#include "game/ui/MoveFailUIProvider.h"

namespace Game::UI::System {

class MoveCountUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<MoveCountComponent> _moveCountQuery;
    Zelvo::Ecs::Query<ChallengeCountsComponent> _challengeCountsQuery;
    // This query and the level query are not used by the counter loop; OnUpdate passes them on to
    // MoveFailUIScreen.
    Zelvo::Ecs::Query<MoveFailUIComponent> _moveFailUIQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_moveCountQuery);
        in(_challengeCountsQuery);
        in(_moveFailUIQuery);
        in(_levelDataQuery);
    }
    void OnUpdate(float deltaTime) override;

  private:
    // The slots of the events the fail screen answers, taken on the first frame.
    uint64_t _failScreenEvents = 0;
};

}  // namespace Game::UI::System
