#include "game/board/PickHighlight.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/board/SceneEntityProvider.h"
#include "game/flow/LevelComponents.h"

using Zelvo::Ecs::QueryExtensions;

namespace {
constexpr int kGlowOrderUnderHole = -1;
constexpr int kShadowOrderBelowScrew = -5;

// What makes a hole a target, asked of every hole on each frame a screw is lifted: the type ids and
// the holes' store are found once, and one look at the entity's slot answers the three component
// questions. Made only where a hole has been seen, so the store is there already. The holes asked
// about are handles this world gave out: a live one's generation is the one the world lists for its
// id (a freed id lists 0, a reused one a newer generation).
class TargetRules {
  public:
    explicit TargetRules(engine::ecs::World& world)
        : _world(world),
          _holes(world.GetStash<ScrewHoleComponent>()),
          _hole(static_cast<size_t>(engine::ecs::ComponentTypeId<ScrewHoleComponent>())),
          _trigger(static_cast<size_t>(engine::ecs::ComponentTypeId<ScrewHoleTriggerComponent>())),
          _lock(static_cast<size_t>(engine::ecs::ComponentTypeId<ScrewHoleLockComponent>())) {}

    bool operator()(engine::ecs::Entity hole) const {
        if (hole.IsNull() || _world.EntityAt(hole.id).generation != hole.generation) return false;
        const engine::ecs::ComponentMask& has = _world.ComponentsOf(hole);
        return has[_hole] && !_holes.At(hole.id).isOccupied && !has[_trigger] && !has[_lock];
    }

  private:
    const engine::ecs::World& _world;
    const engine::ecs::ComponentStore<ScrewHoleComponent>& _holes;
    size_t _hole, _trigger, _lock;
};
}  // namespace

bool PickHighlight::IsTarget(engine::ecs::World& world, engine::ecs::Entity hole) {
    if (world.IsDisposed(hole) || !world.Has<ScrewHoleComponent>(hole)) return false;
    return TargetRules(world)(hole);
}

void PickHighlight::Bind(engine::ecs::World& world) {
    Forget();
    _world = &world;
    _holes = std::make_unique<Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef>>(world);
    _holes->Without<HoleGlowTag>();
    _lifted = std::make_unique<Zelvo::Ecs::Query<CurrentScrew, ScrewComponent, TransformRef>>(world);
    // Made with the board, hidden, so that the first pick makes nothing.
    if (!_shadow) {
        engine::GameObject* shadow = engine::CreateGameObject("LiftedScrewShadow", gameObject());
        _shadow = shadow->AddComponent<engine::render::SpriteRenderer>();
        _shadow->sprite = engine::render::SpriteLibrary::Find("disc.soft");
        _shadow->color = {0.2f, 0.12f, 0.05f, 0.45f};
        _shadow->SetSortingLayerName("Screw");
        _shadow->sortingOrder = kShadowOrderBelowScrew;
        _shadow->SetEnabled(false);
    }
}

void PickHighlight::Forget() {
    RestoreLifted();
    _glows.clear();
    _litCount = 0;
    _holes.reset();
    _lifted.reset();
    _world = nullptr;
}

// Holes are laid out once per level: a glow is made for each the first time it is seen, as a child
// of the hole so that it goes with it. A hole without a place gets none until it has one.
void PickHighlight::AddGlows() {
    const auto sprite = engine::render::SpriteLibrary::Find("glow");
    _holes->ForEach([&](engine::ecs::Entity e, ScrewHoleComponent&, TransformRef& t) {
        engine::GameObject* hole = t ? t->gameObject() : nullptr;
        if (!hole) return;
        _world->Set(e, HoleGlowTag{});
        // Still listed until the world's next commit.
        for (const HoleGlow& g : _glows)
            if (g.hole == e) return;
        const auto* image = hole->GetComponentInChildren<engine::render::SpriteRenderer>(true);
        engine::GameObject* glow = engine::CreateGameObject("Glow", hole);
        const float size = (image ? image->transform()->localScale().x : 0.36f) * glowSize;
        glow->transform()->SetLocalPosition({0, 0, -0.01f});
        glow->transform()->SetLocalScale({size, size, 1});
        auto* renderer = glow->AddComponent<engine::render::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = glowColor;
        renderer->SetSortingLayerName(image ? image->sortingLayerName() : "ScrewHoleLayer");
        renderer->sortingOrder = (image ? image->sortingOrder : 0) + kGlowOrderUnderHole;
        renderer->SetEnabled(false);
        _glows.push_back({e, renderer});
    });
}

void PickHighlight::LateUpdate() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    if (world != _world) Bind(*world);
    if (!_holes->Filter()->empty()) AddGlows();

    engine::ecs::Entity screw;
    ScrewComponent* screwComp = nullptr;
    TransformRef* screwPlace = nullptr;
    _lifted->ForEach([&](engine::ecs::Entity e, CurrentScrew&, ScrewComponent& comp, TransformRef& place) {
        if (!world->Has<CurrentScrew>(e)) return;  // let go in this frame
        screw = e;
        screwComp = &comp;
        screwPlace = &place;
    });
    // A flying screw has chosen its hole: nothing left to point at.
    const bool choosing = screwComp && !world->Has<ScrewMovementComponent>(screw);

    // Nothing to point at and every glow already off (the usual frame): the glows stay as they are.
    if (choosing || _litCount > 0) {
        // A slow breath so that the targets catch the eye without flashing.
        const float pulse = 0.75f + 0.25f * std::sin(engine::Time::time() * 5.0f);
        _litCount = 0;
        std::optional<TargetRules> isTarget;
        if (choosing && !_glows.empty()) isTarget.emplace(*world);
        for (HoleGlow& g : _glows) {
            if (!g.glow) continue;
            const bool lit = choosing && (*isTarget)(g.hole);  // a freed hole is no target
            if (lit) {
                ++_litCount;
                g.glow->color.a = glowAlpha * pulse;
            }
            if (g.glow->enabled() != lit) g.glow->SetEnabled(lit);
        }
    }

    if (screwComp)
        ShowLifted(*screwComp, *screwPlace);
    else
        RestoreLifted();
}

void PickHighlight::ShowLifted(ScrewComponent& comp, const TransformRef& place) {
    engine::Transform* image = comp.screwImageEntity ? comp.screwImageEntity->transform() : nullptr;
    if (!image) return;
    if (image != _liftedImage) {
        RestoreLifted();
        _liftedImage = image;
        _liftedAlive = image->gameObject()->lifetime();
        _liftedBaseScale = image->localScale();
    }
    // Set only when they differ: a screw held still keeps its placements' versions.
    const engine::Vector3 lifted = _liftedBaseScale * liftedScale;
    if (!(image->localScale() == lifted)) image->SetLocalScale(lifted);
    if (!_shadow) return;

    // At the screw's seat, a little lower: the lift reads as height over the board.
    const engine::Vector3 seat = place->position();
    const float size = _liftedBaseScale.x * 1.35f;
    engine::Transform& shadow = *_shadow->transform();
    const engine::Vector3 at{seat.x, seat.y - 0.03f, seat.z + 0.01f};
    if (!(shadow.position() == at)) shadow.SetPosition(at);
    if (!(shadow.localScale() == engine::Vector3{size, size, 1})) shadow.SetLocalScale({size, size, 1});
    if (!_shadow->enabled()) _shadow->SetEnabled(true);
}

void PickHighlight::RestoreLifted() {
    if (_liftedImage && !_liftedAlive.expired()) _liftedImage->SetLocalScale(_liftedBaseScale);
    _liftedImage = nullptr;
    if (_shadow && _shadow->enabled()) _shadow->SetEnabled(false);
}
