#pragma once
// Shows the moves left of the stage's move counter.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/MoveCountComponents.h"
#include "game/ui/ChallengeCountsComponent.h"

namespace Game::UI::System {

class MoveCountUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<MoveCountComponent> _moveCountQuery;
    Zelvo::Ecs::Query<ChallengeCountsComponent> _challengeCountsQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_moveCountQuery);
        in(_challengeCountsQuery);
    }
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
