#include "game/boosters/StickRemoveBoosterSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventHub.h"
#include "framework/utilities/ZelvoCamera.h"
#include "game/board/BoardProviders.h"
#include "game/boosters/BoosterPayment.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

namespace {
const engine::render::Camera* CurrentCamera() {
    const auto* camera = ZelvoCamera::CurrentAs<engine::render::Camera>();
    return camera ? camera : engine::render::Camera::main();
}
}  // namespace

void StickRemoveBoosterSystem::OnAwake() {
    // Neither armed nor pressed nor put away: a tap is not the booster's, and the passes skip it.
    Events::RunOnlyOnEvents<LevelSuccessEvent, LevelFailEvent, BeforeLevelEndEvent,
                            StickRemoveBoosterButtonActive>(*this);
    _stickRemoveBoosterQuery.WakeWhenMatching(*this);
}

void StickRemoveBoosterSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    // A strike already under way is still counted and paid for by its delayed check.
    if (boosters::LevelEnds(world)) {
        _stickRemoveBoosterQuery.RemoveAllEntities();
        return;
    }
    // A hammer under way owns the booster: button presses of this frame are lost.
    if (!QueryExtensions::IsEmpty(_stickRemoveBoosterAnimQuery)) return;
    const bool armed = !QueryExtensions::IsEmpty(_stickRemoveBoosterQuery);

    if (Events::HasEvent<StickRemoveBoosterButtonActive>(world)) {
        if (armed) {
            _stickRemoveBoosterQuery.RemoveAllEntities();
        } else if (!boosters::CanPay(boosters::PriceOf(BoosterType::StickBooster, *_dataManager),
                                     _dataManager->GameData.money)) {
            boosters::RefuseForMoney(world, BoosterType::StickBooster);
            return;
        } else {
            world.Set(world.CreateEntity(), StickRemoveBoosterComponent{});
        }
    }

    if (!armed || !_inputData->mouseButtonDown || _inputData->IsOnUI()) return;
    // The last strike is not counted and paid for yet: one use at a time.
    if (!QueryExtensions::IsEmpty(_delayedRemoveStickCheckQuery)) return;

    const engine::render::Camera* camera = CurrentCamera();
    const engine::physics::Physics2D* physics = engine::physics::Physics2D::Current();
    if (!camera || !physics) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const int hits = physics->RaycastNonAlloc({ray.origin.x, ray.origin.y},
                                              {ray.direction.x, ray.direction.y}, _raycastHits);
    StickProvider* stick = nullptr;
    for (int i = 0; i < hits && !stick; ++i) {
        const engine::physics::Collider2D* collider = _raycastHits[static_cast<size_t>(i)].collider;
        if (collider && collider->gameObject()) stick = collider->gameObject()->GetComponent<StickProvider>();
    }
    if (!stick || !stick->HasEntity()) return;
    // A stick the level-end checker has counted already is on its way out.
    const engine::ecs::Entity target = stick->entity();
    if (world.Get<StickComponent>(target).hasCollidedWithSuccessChecker) return;

    // Checked again at the tap: the balance may have dropped since the booster was armed.
    if (!boosters::CanPay(boosters::PriceOf(BoosterType::StickBooster, *_dataManager),
                          _dataManager->GameData.money)) {
        _stickRemoveBoosterQuery.RemoveAllEntities();
        boosters::RefuseForMoney(world, BoosterType::StickBooster);
        return;
    }

    engine::Log::Info("stick founded");
    engine::Vector3 strikeAt = _inputData->GetWorldPositionZ(0);
    strikeAt.z = -1;
    world.Set(target, StickRemoveBoosterAnimComponent{.targetPos = strikeAt});
    // The hammer holds the stick where it was hit: it can no longer fall into the level-end checker
    // and be counted a second time.
    if (auto* body = stick->GetComponent<engine::physics::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetBodyType(engine::physics::RigidbodyType2D::Kinematic);
    }
}
