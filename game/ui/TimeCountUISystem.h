/*
 * Feeds the counter display from the running timer and also hosts the out-of-time screen.
 */
#pragma once
// Shows the time left of the stage's time limit as mm:ss.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/MoveCountComponents.h"
#include "game/ui/ChallengeCountsComponent.h"
#include "game/ui/TimeFailUIProvider.h"

namespace Game::UI::System {

class TimeCountUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<TimeCountComponent> _timeCountQuery;
    Zelvo::Ecs::Query<ChallengeCountsComponent> _challengeCountsQuery;
    // This query and the next are not read by the system itself: OnUpdate hands them to
    // TimeFailUIScreen.
    Zelvo::Ecs::Query<TimeFailUIComponent> _timeFailUIQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    // A query added above needs its line here too, as the injector reaches only the members handed
    // to it.
    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_timeCountQuery);
        in(_challengeCountsQuery);
        in(_timeFailUIQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
