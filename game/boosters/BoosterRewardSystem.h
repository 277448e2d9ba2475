#pragma once
// A watched continue ad: the level's extra moves or extra time, and the counter runs again.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"

class BoosterRewardSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<MoveCountComponent> _countDownTouchQuery;
    Zelvo::Ecs::Query<TimeCountComponent> _countDownTimeQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_countDownTouchQuery);
        in(_countDownTimeQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // What a continue adds; the out-of-moves and out-of-time screens offer the same amounts.
    static int ExtraMoves(const LevelDataComponent& level);
    // Seconds: the level record's extraTime where the record has one (boss and challenge
    // levels), else 0.
    static int ExtraTime(const LevelDataComponent& level);
};
