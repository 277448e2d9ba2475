/*
 * Runs the stick booster's strike as a state machine whose state is kept in a component on the
 * struck stick. Each frame RunState takes a stick at most one state further; the movement itself
 * is left to tweens, and the waits are longer than those tweens. The last state marks the stick
 * for destruction, so it leaves a separate check entity behind, from which OnUpdate counts, pays
 * and disarms. The waits add up to 0.75 + 0.75 + 0.25 + 0.45 = 2.2 s, plus the frames between
 * states.
 */
#include "game/boosters/HammerAnimationSystem.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventHub.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenLib.h"
#include "framework/utilities/ZelvoCamera.h"
#include "game/board/ObjectComponents.h"
#include "game/board/SceneEntityProvider.h"
#include "game/boosters/BoosterPayment.h"
#include "game/boosters/HammerHitParticleControl.h"
#include "game/core/DestroySystem.h"
#include "game/flow/LevelEventLog.h"
#include "game/services/HapticComponent.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;
using Game::ManagerSystem::DestroyComponent;
using Zelvo::Ecs::Tween::EaseCurveDatabase;
using Zelvo::Ecs::Tween::TransformTweenComponent;
using Zelvo::Ecs::Tween::TweenLib;
using Zelvo::Ecs::Tween::TweenList;

namespace {

// Counts a waiting state's time; true (and the time reset) once `seconds` have passed.
bool Waited(StickRemoveBoosterAnimComponent& anim, float deltaTime, float seconds) {
    // Time beyond the limit is dropped, not carried over: with frames of 0.5 s a 0.75 s wait ends
    // on the second call, at 1.0, and the next wait starts from 0.
    anim.time += deltaTime;
    if (anim.time / seconds < 1) return false;
    anim.time = 0;
    return true;
}

// A marker on the interface stands where it is drawn: its rectangle's centre seen through the camera.
engine::Vector3 WorldPositionOf(const engine::Transform& marker) {
    const engine::GameObject* object = marker.gameObject();
    const auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* canvas = object ? object->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    const auto* camera = ZelvoCamera::CurrentAs<engine::render::Camera>();
    if (!camera) camera = engine::render::Camera::main();
    // Without a rectangle, a canvas or a camera there is nothing to convert, so the marker's own
    // transform position is used.
    if (!rect || !canvas || !camera) return marker.position();
    const engine::Vector2 screen = canvas->CanvasToScreen(rect->canvasRect().center());
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The depth from the conversion is discarded; RunState sets the hammer's depth itself.
    world.z = 0;
    return world;
}

engine::ecs::Entity EntityOf(const engine::GameObject* object) {
    const board::EntityOwner* owner = board::FindEntityOwner(object);
    // A null entity stands for "no owner"; the helpers below skip it, so the strike still runs to
    // its end without a hammer.
    return owner ? owner->OwnedEntity() : engine::ecs::Entity{};
}

void GiveTweens(engine::ecs::World& world, engine::ecs::Entity e, std::shared_ptr<TweenList> tweens) {
    if (!e.IsNull() && world.IsAlive(e)) world.Set(e, TransformTweenComponent(std::move(tweens)));
}

void DestroyEntity(engine::ecs::World& world, engine::ecs::Entity e) {
    // Only marks the entity for destruction. The alive check matters because a hammer or shadow
    // may be gone by the time the strike ends.
    if (!e.IsNull() && world.IsAlive(e)) world.Set(e, DestroyComponent{.time = 0});
}

}  // namespace

engine::Vector3 HammerAnimationSystem::HammerStart() {
    // Kept only if no marker has a transform; with several markers the last one visited wins.
    engine::Vector3 start = kDefaultStart;
    _sceneScaleQuery.ForEach([&](engine::ecs::Entity, HammerPositionComponent& marker) {
        if (marker.transform) start = WorldPositionOf(*marker.transform);
    });
    return start;
}

void HammerAnimationSystem::RunState(engine::ecs::Entity stick, StickComponent& stickComponent,
                                     StickRemoveBoosterAnimComponent& anim, ThemeObjectComponent& theme,
                                     float deltaTime) {
    engine::ecs::World& world = *World;
    const engine::Vector3 start = HammerStart();
    // Worked out anew each frame instead of stored. State 0 ends its move at this point and state
    // 2 starts from it, so the two moves join up only while the marker stays where it is.
    const engine::Vector3 high{start.x, start.y, -5};
    switch (anim.stateIndex) {
        case 0: {
            engine::GameObject* hammer = engine::SceneManager::Current()->Instantiate(
                _prefabHolder->hammerObject, nullptr, start, engine::Quaternion::Euler({0, 180, 0}));
            // The later states reach the hammer only through this handle.
            anim.hammerEntity = EntityOf(hammer);
            auto tweens = std::make_shared<TweenList>();
            tweens->Add(TweenLib::MoveTween(EaseCurveDatabase::Linear(), 0.5f, start, high, 0));
            GiveTweens(world, anim.hammerEntity, std::move(tweens));
            anim.stateIndex = 1;
            break;
        }
        case 1:
            // The lift takes 0.5 s of this wait, so the hammer hangs still for about 0.25 s before
            // it flies.
            if (Waited(anim, deltaTime, 0.75f)) anim.stateIndex = 2;
            break;
        case 2: {
            auto tweens = std::make_shared<TweenList>();
            // The hammer aims 0.25 below the tap while the sparks use the tap itself: for a tap at
            // y 1.0 it stops at 0.75 and the sparks appear at 1.0.
            const engine::Vector3 strike{anim.targetPos.x, anim.targetPos.y - 0.25f, anim.targetPos.z};
            tweens->Add(TweenLib::MoveTween(EaseCurveDatabase::EaseInOutSine(), 0.5f, high, strike, 0));
            tweens->Add(TweenLib::ScaleTween(EaseCurveDatabase::Linear(), 0.5f, {0.12f, 0.12f, 0.12f},
                                             {0.25f, 0.25f, 0.25f}, 0));
            GiveTweens(world, anim.hammerEntity, std::move(tweens));
            anim.stateIndex = 3;
            break;
        }
        case 3:
            if (!Waited(anim, deltaTime, 0.75f)) break;
            // The hammer may have no entity, be gone already or carry no HammerComponent; the
            // state moves on regardless, so the stick is still removed and paid for.
            if (!anim.hammerEntity.IsNull() && world.IsAlive(anim.hammerEntity) &&
                world.Has<HammerComponent>(anim.hammerEntity)) {
                if (engine::ui::Animator* animator =
                        world.Get<HammerComponent>(anim.hammerEntity).animatorController)
                    animator->SetBool("StartHit", true);
            }
            anim.stateIndex = 4;
            break;
        case 4: {
            anim.time += deltaTime;
            // A wait of a quarter second: 0.2 s gives 0.8 and waits on, 0.25 s gives 1 and passes.
            if (anim.time * 4 < 1) break;
            anim.time = 0;
            engine::GameObject* sparks = engine::SceneManager::Current()->Instantiate(
                _prefabHolder->hammerHitParticle, nullptr, anim.targetPos, engine::Quaternion::identity());
            if (auto* control = sparks ? sparks->GetComponent<HammerHitParticleControl>() : nullptr) {
                control->SetColor(themeDatabaseSO->GetColor(0, theme));
                control->SetOrderLayer(theme.colorType);
            }
            world.Set(world.CreateEntity(),
                      HapticComponent{.hapticTypes = HapticPreset::HeavyImpact, .intervalTime = 0.1f});
            anim.stateIndex = 5;
            break;
        }
        case 5:
            // The shadows are entities of their own and have to be marked one by one, through the
            // stick's component.
            DestroyEntity(world, anim.hammerEntity);
            DestroyEntity(world, stickComponent.shadowObject);
            for (engine::ecs::Entity shadow : stickComponent.holeShadowList) DestroyEntity(world, shadow);
            DestroyEntity(world, stick);
            // The check gets a new entity because the stick's is about to go; isGold is copied
            // since the stick can't be asked later.
            world.Set(world.CreateEntity(),
                      DelayedRemoveStickCheckComponent{.isGold = stickComponent.isGoldItem});
            // No case handles 6, so a stick that still exists in a later frame is not destroyed or
            // counted a second time.
            anim.stateIndex = 6;
            break;
        default:
            break;
    }
}

void HammerAnimationSystem::OnAwake() {
    // With no strike under way and none to count the passes skip the system.
    _stickRemoveBoosterAnimQuery.WakeWhenMatching(*this);
    _delayedRemoveStickCheckComponentQuery.WakeWhenMatching(*this);
}

void HammerAnimationSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    _stickRemoveBoosterAnimQuery.ForEach(
        [&](engine::ecs::Entity e, StickComponent& stick, StickRemoveBoosterAnimComponent& anim,
            ThemeObjectComponent& theme) { RunState(e, stick, anim, theme, deltaTime); });

    _delayedRemoveStickCheckComponentQuery.ForEach(
        [&](engine::ecs::Entity e, DelayedRemoveStickCheckComponent& check) {
            check.time += deltaTime;
            // With kStrikeToCount at 0.45, a check that has gathered 0.4 s waits for another
            // frame.
            if (check.time / kStrikeToCount < 1) return;
            // Disarms the booster before paying, so the next use needs a new press of the button.
            _stickRemoveBoosterQuery.RemoveAllEntities();
            _fallenObjectCounterQuery.ForEach([](engine::ecs::Entity, FallenObjectCounterComponent& counter) {
                counter.collidedObjectCount += 1;
            });
            Events::SendEvent(world, StickHasFellEvent{});
            if (check.isGold) {
                Events::SendEvent(world, GoldItemRemovedEvent{});
                Events::SendEvent(world, LevelPauseEvent{});
            }
            boosters::Pay(world, *_dataManager, BoosterType::StickBooster);
            // Ends the check; if it stayed, the stick would be counted and paid for again on every
            // following frame.
            world.Remove<DelayedRemoveStickCheckComponent>(e);
        });
}
