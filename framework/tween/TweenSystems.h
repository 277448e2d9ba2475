#pragma once
// The two owners of tween passes: every frame for most entities, every physics step for entities
// tagged TweenFixedTag. Tween systems get no injection; they build their queries in OnAwake.

#include <optional>

#include "engine/ecs/System.h"
#include "framework/query/Query.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenQueryUpdate.h"

namespace Zelvo::Ecs::Tween {

class TweenUpdateSystem final : public engine::ecs::ISystem {
  public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    std::optional<TweenQueryUpdate> _tweenQueryUpdate;
    // Every entity with a tween component of each kind, whatever its tags: with all three empty
    // the pass has nothing to do, and the passes skip the system.
    Query<BasicTweenComponent> _anyBasic;
    Query<TransformTweenComponent> _anyTransform;
    Query<UiRectTweenComponent> _anyUiRect;
};

class TweenFixedSystem final : public engine::ecs::IPhysicsStepSystem {
  public:
    void OnAwake() override;
    // One pass with the physics step's time, then entities whose tweens are all gone lose the tag,
    // in the same step.
    void OnUpdate(float deltaTime) override;

  private:
    std::optional<TweenQueryUpdate> _tweenQueryUpdate;
    // Tagged entities with no tween component left.
    Query<TweenFixedTag> _fixedQuery;
    // Every tagged entity: with none the step has nothing to do, and the passes skip the system.
    Query<TweenFixedTag> _tagged;
};

}  // namespace Zelvo::Ecs::Tween
