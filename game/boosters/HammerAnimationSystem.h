#pragma once
// The hammer's flight and strike for every stick it was sent for, then the delayed check that
// counts the stick as fallen, pays for the use and disarms the booster.
//
// | state | what happens                                              | next          |
// |-------|-----------------------------------------------------------|---------------|
// | 0     | the hammer appears at its start and moves to z -5 (0.5 s) | 1 at once     |
// | 1     | wait 0.75 s                                               | 2             |
// | 2     | fly to just below the tap, growing (0.5 s)                | 3 at once     |
// | 3     | wait 0.75 s, then "StartHit"                              | 4             |
// | 4     | wait 0.25 s, then sparks in the stick's colour and a jolt | 5             |
// | 5     | hammer, stick and its shadows go; the delayed check starts| none          |

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/boosters/BoosterComponents.h"
#include "game/core/PrefabHolder.h"
#include "game/data/DataManager.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"
#include "game/types/StickComponents.h"

class HammerAnimationSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // Where the hammer starts when the screen has no marker for it.
    static constexpr engine::Vector3 kDefaultStart{-0.55f, 2.14f, 0};
    static constexpr float kStrikeToCount = 0.45f;

    Zelvo::Ecs::Query<StickRemoveBoosterComponent> _stickRemoveBoosterQuery;
    Zelvo::Ecs::Query<HammerPositionComponent> _sceneScaleQuery;
    Zelvo::Ecs::Query<StickComponent, StickRemoveBoosterAnimComponent, ThemeObjectComponent>
        _stickRemoveBoosterAnimQuery;
    Zelvo::Ecs::Query<DelayedRemoveStickCheckComponent> _delayedRemoveStickCheckComponentQuery;
    Zelvo::Ecs::Query<FallenObjectCounterComponent> _fallenObjectCounterQuery;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    Game::Theme::ThemeDatabaseSO* themeDatabaseSO = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickRemoveBoosterQuery);
        in(_sceneScaleQuery);
        in(_stickRemoveBoosterAnimQuery);
        in(_delayedRemoveStickCheckComponentQuery);
        in(_fallenObjectCounterQuery);
        in(_prefabHolder);
        in(_dataManager);
        in(themeDatabaseSO);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    engine::Vector3 HammerStart();
    void RunState(engine::ecs::Entity stick, StickComponent& stickComponent,
                  StickRemoveBoosterAnimComponent& anim, ThemeObjectComponent& theme, float deltaTime);
};
