/*
 * Switches a screw between its picked and seated looks: the CurrentScrew mark, the sprite, the
 * place of its image and which of two slot images is active. Lifting and putting back leave the
 * motion to tweens on the image entities, while a reset writes the position directly. The screw's
 * own transform is only read here, so it stays the seat that lifts start from and put-backs return
 * to.
 */
#include "game/board/ScrewPickActions.h"

#include <memory>

#include "engine/ecs/EngineRef.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenLib.h"
#include "game/board/SceneEntityProvider.h"
#include "game/core/Setting.h"
#include "game/services/HapticComponent.h"
#include "game/types/ScrewComponents.h"

namespace board {
namespace {

using Zelvo::Ecs::Tween::EaseCurveDatabase;
using Zelvo::Ecs::Tween::TransformTweenComponent;
using Zelvo::Ecs::Tween::TweenLib;
using Zelvo::Ecs::Tween::TweenList;

// Sets a fresh list holding this one tween as the entity's TransformTweenComponent, so it takes
// the place of a tween still running there; a put-back can thus cut a lift short.
template <class TTween>
void GiveTween(engine::ecs::World& world, engine::ecs::Entity e, TTween&& tween) {
    auto list = TweenList::Make();
    list->Add(std::forward<TTween>(tween));
    world.Set(e, TransformTweenComponent(std::move(list)));
}

void SetActive(SceneEntityProvider* provider, bool active) {
    if (provider && provider->gameObject()) provider->gameObject()->SetActive(active);
}

// A provider can exist without an entity, and a tween needs the entity to sit on.
bool Alive(const SceneEntityProvider* provider) {
    return provider && provider->HasEntity();
}

void ShowSprite(ScrewComponent& comp, const std::shared_ptr<engine::render::Sprite>& sprite) {
    if (comp.spriteRenderer) comp.spriteRenderer->sprite = sprite;
}

}  // namespace

void LiftScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp,
               const Setting& setting) {
    world.Set(screw, CurrentScrew{});
    ShowSprite(comp, comp.pickedSprite);
    if (Alive(comp.screwImageEntity)) {
        // Taken from the screw, not the image, so a lift starts at the seat wherever the image was
        // left. The screw entity must carry a Transform reference.
        const engine::Vector3 p = world.Get<engine::ecs::EngineRef<engine::Transform>>(screw)->position();
        // The offset is applied along y: with 0.5 and a screw at y = 2, the image ends at y = 2.5.
        GiveTween(world, comp.screwImageEntity->entity(),
                  TweenLib::MoveTween(EaseCurveDatabase::Linear(), setting.pickScrewMoveTime, p,
                                      p + engine::Vector3{0, 1, 0} * setting.screwMovementZOffset, 0));
    }
    SetActive(comp.screwPlusImageInEntity, false);
    SetActive(comp.screwPlusImageOutEntity, true);
    // A full turn ends at the angle it began with, so the slot looks unrotated once the tween is
    // over.
    if (Alive(comp.screwPlusImageOutEntity))
        GiveTween(world, comp.screwPlusImageOutEntity->entity(),
                  TweenLib::RotateTween(EaseCurveDatabase::Linear(), setting.pickScrewMoveTime, {0, 0, 0},
                                        {0, 0, 360}, 0));
}

void PutBackScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp,
                  const Setting& setting) {
    world.Remove<CurrentScrew>(screw);
    ShowSprite(comp, comp.initialSprite);
    if (Alive(comp.screwImageEntity)) {
        // Down to the seat rather than one lift below where the image stands: a put-back that cuts
        // a lift short would otherwise leave the image sunk below its screw.
        const engine::Vector3 q = comp.screwImageEntity->transform()->position();
        const engine::Vector3 seat = world.Get<engine::ecs::EngineRef<engine::Transform>>(screw)->position();
        GiveTween(world, comp.screwImageEntity->entity(),
                  TweenLib::MoveTween(EaseCurveDatabase::Linear(), setting.pickScrewMoveTime, q, seat, 0));
    }
    SetActive(comp.screwPlusImageInEntity, true);
    SetActive(comp.screwPlusImageOutEntity, false);
    if (Alive(comp.screwPlusImageInEntity))
        GiveTween(world, comp.screwPlusImageInEntity->entity(),
                  TweenLib::RotateTween(EaseCurveDatabase::Linear(), setting.pickScrewMoveTime, {0, 0, 0},
                                        {0, 0, -360}, 0));
}

void ResetScrew(engine::ecs::World& world, engine::ecs::Entity screw, ScrewComponent& comp) {
    world.Remove<CurrentScrew>(screw);
    ShowSprite(comp, comp.initialSprite);
    // Tests the transform rather than the entity, since no tween is set. Local zero puts the image
    // on its parent's origin.
    if (comp.screwImageEntity && comp.screwImageEntity->transform())
        comp.screwImageEntity->transform()->SetLocalPosition({0, 0, 0});
    SetActive(comp.screwPlusImageInEntity, true);
    SetActive(comp.screwPlusImageOutEntity, false);
}

void RequestSoftHaptic(engine::ecs::World& world, const Setting& setting) {
    // Each request gets an entity of its own, so two in one frame don't overwrite each other.
    world.Set(world.CreateEntity(), HapticComponent{setting.softHaptic, 0.1f});
}

}  // namespace board
