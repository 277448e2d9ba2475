#include "game/board/ScrewMovementSystem.h"

#include <limits>

#include "engine/render/SpriteRenderer.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenExtension.h"
#include "framework/tween/TweenLib.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardPhysics.h"
#include "game/board/SceneEntityProvider.h"
#include "game/board/ScrewPickActions.h"
#include "game/core/Setting.h"

using Zelvo::Ecs::QueryExtensions;
using namespace Zelvo::Ecs::Tween;

void ScrewMovementSystem::OnAwake() {
    _screwHoleQuery.Without<ScrewHoleTriggerComponent>().Without<ScrewHoleLockComponent>();
    // A flight starts only on a press: the passes skip the system on the other frames.
    _inputData->WakeOnPress(*this);
}

void ScrewMovementSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (!_inputData->mouseButtonDown) return;
    if (QueryExtensions::IsEmpty(_currentScrewQuery)) return;
    const engine::ecs::Entity level = QueryExtensions::FirstOrDefault(_levelStateQuery);
    if (level.IsNull() || world.Get<LevelStateComponent>(level).levelState != LevelState::Started) return;
    if (!QueryExtensions::IsEmpty(_startMoveCountControlQuery) ||
        !QueryExtensions::IsEmpty(_screwMovementQuery))
        return;
    // Last, as it costs the most: whether the press is over the interface.
    if (_inputData->IsOnUI()) return;

    const engine::Vector3 tap = _inputData->GetWorldPositionZ(_setting->pickMousePositionZ);
    float best = std::numeric_limits<float>::max();
    engine::ecs::Entity target;
    _screwHoleQuery.ForEach([&](engine::ecs::Entity e, ScrewHoleComponent& hole, TransformRef& transform) {
        if (hole.isOccupied) return;
        const engine::Vector3 at = transform->position();
        const float d = board::PlanarDistance(tap, at);
        if (d < best && d < _setting->pickScrewHoleThreshold) {
            best = d;
            target = e;
            _nearestPos = at;
        }
    });
    if (target.IsNull()) return;  // the tap may still be a pick
    world.Get<ScrewHoleComponent>(target).isOccupied = true;

    _currentScrewQuery.ForEach(
        [&](engine::ecs::Entity e, CurrentScrew&, TransformRef& transform, ScrewComponent& screw) {
            if (!world.Has<CurrentScrew>(e)) return;
            // A screw not yet bound to its hole has no hole to free.
            if (auto* old = world.TryGet<ScrewHoleComponent>(screw.belongedScrewHoleEntity))
                old->isOccupied = false;
            screw.belongedScrewHoleEntity = target;
            world.Set(e, ScrewMovementComponent{});

            const engine::Vector3 start = transform->position();
            const engine::Vector3 end{_nearestPos.x, _nearestPos.y, _setting->pickMousePositionZ};
            const float duration = (end - start).magnitude() / _setting->screwMovingSpeed;
            auto list = TweenList::Make();
            list->Add(TweenExtension::OnEndAddComponent<ScrewMovementCompletedComponent>(
                TweenExtension::OnEndRemoveComponent<ScrewMovementComponent>(
                    TweenLib::MoveTween(EaseCurveDatabase::Linear(), duration, start, end, 0))));
            world.Set(e, TransformTweenComponent(std::move(list)));

            // The collider rides along switched off, so the flight neither shoves the sticks it passes
            // over nor keeps holding the one it leaves; it is switched on again on landing.
            if (screw.screwCollider) board::SetColliderEnabled(*screw.screwCollider, false);

            if (screw.spriteRenderer) screw.spriteRenderer->sprite = screw.initialSprite;
            if (SceneEntityProvider* image = screw.screwImageEntity) {
                // A lift still running would pin the image to the old hole while the screw flies off.
                if (image->HasEntity()) world.Remove<TransformTweenComponent>(image->entity());
                image->transform()->SetPosition(start);
            }
            if (screw.screwPlusImageInEntity) screw.screwPlusImageInEntity->gameObject()->SetActive(true);
            if (screw.screwPlusImageOutEntity) screw.screwPlusImageOutEntity->gameObject()->SetActive(false);
            board::RequestSoftHaptic(world, *_setting);
        });
}
