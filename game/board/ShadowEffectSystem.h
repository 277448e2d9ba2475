#pragma once
// At level load every stick and every hole cut into a stick gets a soft shadow: a copy of its
// sprite in the shadow template's colour, a little lower and behind it, that follows it as it
// swings and falls. Shadows make the stacking order readable at a glance.

#include "engine/ecs/EngineRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/PrefabHolder.h"
#include "game/core/Setting.h"
#include "game/types/StickComponents.h"

namespace engine {
class PositionConstraint;
class RotationConstraint;
}  // namespace engine

// On the shadow template, bound by ShadowEffectProvider.
struct ShadowEffectComponent {
    engine::RotationConstraint* rotationConstraint = nullptr;
    engine::PositionConstraint* positionConstraint = nullptr;
};

class ShadowEffectSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    using SpriteRef = engine::ecs::EngineRef<engine::render::SpriteRenderer>;
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;
    static constexpr float kDefaultOffsetY = -0.04f;
    // How far a hole's shadow sits above its stick's (the hole shadow is shallower).
    static constexpr float kHoleLift = 0.015f;
    static constexpr float kDepthBehind = 0.1f;

    explicit ShadowEffectSystem(float offsetY = kDefaultOffsetY) : offsetY(offsetY) {}

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_objectQuery);
        in(_holeInStickQuery);
        in(_prefabHolder);
        in(_setting);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    float offsetY;

  private:
    // The shadow's entity, or null when the template has no provider.
    engine::ecs::Entity CreateShadow(engine::Transform& source, const engine::render::SpriteRenderer& sprite,
                                     int sortingOrder, float offset, const engine::render::SpriteMask* mask);

    Zelvo::Ecs::Query<StickComponent, SpriteRef, TransformRef> _objectQuery;
    Zelvo::Ecs::Query<HoleInStickComponent, SpriteRef, TransformRef> _holeInStickQuery;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Setting* _setting = nullptr;
};
