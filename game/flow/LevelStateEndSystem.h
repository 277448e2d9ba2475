#pragma once
// Routes a won stage to the next stage (the board slides out to the right and the next one slides
// in from the left) or to the level's win, and a failed stage to the level's failure.

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"

class LevelStateEndSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // Where a stage's board waits off screen, and how long a slide takes.
    static constexpr float kSlideOutX = 5;
    static constexpr float kSlideInX = -5;
    static constexpr float kSlideInY = -0.3f;
    static constexpr float kSlideTime = 0.25f;

    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_levelStateQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
