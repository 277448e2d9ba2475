/*
 * OnAwake limits the frames on which OnUpdate runs; OnUpdate creates a clock from the level
 * entity's record on load and, in the Started state, takes the frame time off each clock its query
 * matches.
 */
#pragma once
// Counts a stage's time limit down while the level runs.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"

class TimeControlSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<TimeCountComponent> _timeCountQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_timeCountQuery);
        in(_levelStateQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
