#pragma once
// Drawing only: while a screw is lifted, the plate holes it can fly to (free, not covered by a
// stick, not locked) glow softly, and the lifted screw stands larger over a soft shadow at its
// seat. Covered and locked holes never glow. A scene script of the main scene; it reads the board
// and changes nothing the rules look at.

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/query/Query.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/types/ScrewComponents.h"

namespace engine::render {
class SpriteRenderer;
}

// A plate hole that has its glow: the look for new holes passes over it.
struct HoleGlowTag {};

class PickHighlight : public engine::Component {
  public:
    // How much larger a lifted screw is drawn.
    float liftedScale = 1.22f;
    // The glow's size against the hole's own image, and its brightest alpha.
    float glowSize = 2.1f;
    float glowAlpha = 0.85f;
    engine::Color glowColor{1.0f, 0.93f, 0.45f, 1};

    template <class V>
    void Visit(V& v) {
        v("liftedScale", liftedScale);
        v("glowSize", glowSize);
        v("glowAlpha", glowAlpha);
        v("glowColor", glowColor);
    }

    void LateUpdate() override;
    void OnDestroy() override {
        _shadow = nullptr;  // a child of this object, going with it
        Forget();
    }

    // Whether a hole is a target for the lifted screw (tests and the report).
    static bool IsTarget(engine::ecs::World& world, engine::ecs::Entity hole);
    // Glows shown in the last frame.
    int litCount() const { return _litCount; }

  private:
    using TransformRef = engine::ecs::EngineRef<engine::Transform>;
    struct HoleGlow {
        engine::ecs::Entity hole;
        engine::render::SpriteRenderer* glow = nullptr;
    };

    void Bind(engine::ecs::World& world);
    void Forget();
    void AddGlows();
    // The lifted screw's component and its place in the scene.
    void ShowLifted(ScrewComponent& comp, const TransformRef& place);
    void RestoreLifted();

    engine::ecs::World* _world = nullptr;
    // Holes without a glow yet.
    std::unique_ptr<Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef>> _holes;
    std::unique_ptr<Zelvo::Ecs::Query<CurrentScrew, ScrewComponent, TransformRef>> _lifted;
    std::vector<HoleGlow> _glows;
    int _litCount = 0;  // also the glows left switched on
    // The lifted screw's image and the scale it had before.
    engine::Transform* _liftedImage = nullptr;
    std::weak_ptr<const void> _liftedAlive;
    engine::Vector3 _liftedBaseScale{1, 1, 1};
    engine::render::SpriteRenderer* _shadow = nullptr;
};
