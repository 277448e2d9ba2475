/*
 * Takes a screw off the board in two steps, each started by a marker component that the step
 * removes again when it has run. Step 1 cuts the screw's physics ties and either marks it for step
 * 2 directly or plays a lift whose end adds that marker. Step 2 swaps in the lifted look if
 * needed, starts the flight and strips the ScrewComponent. The end of the flight adds the
 * DestroyComponent, so the entity outlives its role as a screw.
 */
#include "game/boosters/RemoveScrewBoosterAnimSystem.h"

#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenExtension.h"
#include "framework/tween/TweenLib.h"
#include "game/board/SceneEntityProvider.h"
#include "game/core/DestroySystem.h"
#include "game/services/HapticComponent.h"

namespace {

using Zelvo::Ecs::Tween::EaseCurveDatabase;
using Zelvo::Ecs::Tween::TransformTweenComponent;
using Zelvo::Ecs::Tween::TweenExtension;
using Zelvo::Ecs::Tween::TweenLib;
using Zelvo::Ecs::Tween::TweenList;

// False also for a missing provider or object, so such a screw takes the path of one that is not
// lifted yet.
bool IsActive(const SceneEntityProvider* provider) {
    return provider && provider->gameObject() && provider->gameObject()->activeSelf();
}

}  // namespace

void RemoveScrewBoosterAnimSystem::OnAwake() {
    // With no screw on its way out the passes skip the system.
    _removeScrewBoosterAnimPart1Query.WakeWhenMatching(*this);
    _removeScrewBoosterAnimPart2Query.WakeWhenMatching(*this);
}

void RemoveScrewBoosterAnimSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;

    _removeScrewBoosterAnimPart1Query.ForEach([&](engine::ecs::Entity e,
                                                  RemoveScrewBoosterAnimPart1Component&,
                                                  ScrewComponent& screw, TransformRef& transform) {
        // Takes the body and collider references off the entity, so queries that ask for them no
        // longer match this screw.
        world.Remove<engine::ecs::EngineRef<engine::physics::Rigidbody2D>>(e);
        world.Remove<engine::ecs::EngineRef<engine::physics::Collider2D>>(e);
        // From now on the screw pins nothing: the sticks only it held fall at once.
        if (screw.screwCollider) screw.screwCollider->SetTrigger(true);

        // An active outer plus image marks a screw that is already lifted; it needs no second
        // lift.
        if (IsActive(screw.screwPlusImageOutEntity)) {
            world.Set(e, RemoveScrewBoosterAnimPart2Component{});
        } else {
            const engine::Vector3 p = transform->position();
            auto tweens = std::make_shared<TweenList>();
            // The lift goes along y, despite the setting's name: from y 2 with an offset of 0.5
            // the screw rises to 2.5.
            tweens->Add(TweenLib::MoveTween(EaseCurveDatabase::Linear(), _setting->pickScrewMoveTime, p,
                                            p + engine::Vector3{0, 1, 0} * _setting->screwMovementZOffset,
                                            0));
            // Turn and lift last equally long, so the hook on the turn alone starts step 2 when
            // both are done. A full -360 degrees brings the screw back to its upright angle.
            tweens->Add(
                TweenExtension::OnEndAddComponent<RemoveScrewBoosterAnimPart2Component>(TweenLib::RotateTween(
                    EaseCurveDatabase::Linear(), _setting->pickScrewMoveTime, {0, 0, 0}, {0, 0, -360}, 0)));
            world.Set(e, TransformTweenComponent(std::move(tweens)));
        }
        world.Set(world.CreateEntity(),
                  HapticComponent{.hapticTypes = HapticPreset::HeavyImpact, .intervalTime = 0.1f});
        // Without this, step 1 would run again next frame and restart the lift.
        world.Remove<RemoveScrewBoosterAnimPart1Component>(e);
    });

    _removeScrewBoosterAnimPart2Query.ForEach([&](engine::ecs::Entity e,
                                                  RemoveScrewBoosterAnimPart2Component&,
                                                  ScrewComponent& screw, TransformRef& transform) {
        // Read only now, after any lift, since the control point and the end of the curve are
        // offsets from where the screw stands.
        const engine::Vector3 p = transform->position();
        auto tweens = std::make_shared<TweenList>();
        // The last argument delays the flight by pickScrewMoveTime, and the DestroyComponent is
        // added only once the curve has ended.
        tweens->Add(TweenExtension::OnEndSetComponent(
            TweenLib::BezierTween(EaseCurveDatabase::Linear(), _setting->screwRemoveAnimTime, p,
                                  p + _setting->screwRemoveAnimBezierPos,
                                  p + _setting->screwRemoveAnimTargetPosOffset, _setting->pickScrewMoveTime),
            Game::ManagerSystem::DestroyComponent{.time = 0}));
        world.Set(e, TransformTweenComponent(std::move(tweens)));

        // A screw that was lifted before the tap already has this look. The others get it here,
        // with the outer plus at order 6 so that it is drawn over the body at order 5.
        if (!IsActive(screw.screwPlusImageOutEntity)) {
            if (screw.spriteRenderer) {
                screw.spriteRenderer->sprite = screw.pickedSprite;
                screw.spriteRenderer->sortingOrder = 5;
            }
            if (screw.screwPlusImageOutEntity) {
                if (auto* plusOut =
                        screw.screwPlusImageOutEntity->GetComponent<engine::render::SpriteRenderer>())
                    plusOut->sortingOrder = 6;
            }
            if (screw.screwPlusImageInEntity && screw.screwPlusImageInEntity->gameObject())
                screw.screwPlusImageInEntity->gameObject()->SetActive(false);
            if (screw.screwPlusImageOutEntity && screw.screwPlusImageOutEntity->gameObject())
                screw.screwPlusImageOutEntity->gameObject()->SetActive(true);
        }
        // Comes after the last use of `screw`, which refers to the component removed here. From
        // now on the booster's tap search can't choose this screw.
        world.Remove<ScrewComponent>(e);
        world.Remove<RemoveScrewBoosterAnimPart2Component>(e);
    });
}
