#pragma once
// Shows the time left of the stage's time limit as mm:ss.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/MoveCountComponents.h"
#include "game/ui/ChallengeCountsComponent.h"

namespace Game::UI::System {

class TimeCountUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<TimeCountComponent> _timeCountQuery;
    Zelvo::Ecs::Query<ChallengeCountsComponent> _challengeCountsQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_timeCountQuery);
        in(_challengeCountsQuery);
    }
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
