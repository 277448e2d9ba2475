#pragma once
// The level's overall scale: scene objects, the camera's view and the booster buttons. A level
// without its own scale plays at 1; each scale entity is applied once.

#include "engine/ecs/EngineRef.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ObjectComponents.h"
#include "game/ui/BoosterMenuProvider.h"

// A scale entity already applied.
struct SceneScaleAdjustTag {};

class SceneScaleSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;
    // The camera's half height at scale 1, in board units.
    static constexpr float kBaseOrthographicSize = 3.2f;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_sceneScaleQuery);
        in(_sceneScaleNotAdjustedQuery);
        in(_sceneObjectQuery);
        in(_boosterMenuQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    Zelvo::Ecs::Query<SceneScaleComponent> _sceneScaleQuery;
    Zelvo::Ecs::Query<SceneScaleComponent> _sceneScaleNotAdjustedQuery;
    Zelvo::Ecs::Query<SceneObjectComponent, TransformRef> _sceneObjectQuery;
    Zelvo::Ecs::Query<BoosterMenuComponent> _boosterMenuQuery;
};
