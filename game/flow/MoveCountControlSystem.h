#pragma once
// Gives a stage with a move limit its counter and takes one move off for every flight that ends.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/ScrewComponents.h"

class MoveCountControlSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<MoveCountComponent> _moveCountQuery;
    Zelvo::Ecs::Query<ScrewMovementCompletedComponent, ScrewComponent> _screwMovementCompletedQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;
    Zelvo::LevelDatabase* _levelDatabase = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_moveCountQuery);
        in(_screwMovementCompletedQuery);
        in(_levelDataQuery);
        in(_levelStateQuery);
        in(_levelDatabase);
    }
    void OnUpdate(float deltaTime) override;

  private:
    uint64_t _loadedMask = 0;  // the level-loaded event's slot, taken on the first frame
};
