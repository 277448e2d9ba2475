#pragma once
// What a tap on a challenge entry means: nothing while the entry waits for the player's level, a
// purchase with gold while it is for sale, otherwise a start that costs energy.

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/flow/ChallengeLevelObject.h"
#include "game/flow/MoveCountComponents.h"

class ChallengeLevelSelectionSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<ChallengeLevelObjectButtonDown> _challengeLevelObjectButtonDownQuery;
    Zelvo::Ecs::Query<MoveCountComponent> _countDownTouchQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_dataManager);
        in(_challengeLevelObjectButtonDownQuery);
        in(_countDownTouchQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // Routes the next scene start to challenge `levelIndex` (0-based) and ends this one.
    void PlayChallengeLevel(int levelIndex);
};
