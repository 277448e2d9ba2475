/*
 * When a level has loaded, two passes build the shadows: first for the sticks, then for the holes
 * cut into them. Both go through CreateShadow, which instantiates the template, copies the look of
 * the source sprite and ties the copy to the source with constraints. The resulting entities are
 * stored on the stick and hole components, and each hole's shadow is also listed on the stick that
 * is its parent.
 */
#include "game/board/ShadowEffectSystem.h"

#include <stdexcept>

#include "engine/render/SpriteMask.h"
#include "engine/scene/Constraints.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "game/board/SceneEntityProvider.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

engine::ecs::Entity ShadowEffectSystem::CreateShadow(engine::Transform& source,
                                                     const engine::render::SpriteRenderer& sprite,
                                                     int sortingOrder, float offset,
                                                     const engine::render::SpriteMask* mask) {
    // Only a board needs the template; the road map has no sticks.
    if (_prefabHolder->shadowObject.empty())
        throw std::runtime_error("prefab_holder.json: shadowObject names no shadow template");
    engine::SceneManager* scenes = engine::SceneManager::Current();
    // No parent is given: the shadow follows its source through the constraints below, not through
    // the hierarchy.
    engine::GameObject* shadow =
        scenes->Instantiate(_prefabHolder->shadowObject, nullptr, source.position(), source.rotation());
    if (!shadow) return {};
    // Into the level's own scene, so that it unloads with the level.
    if (scenes->sceneCount() > 0)
        scenes->MoveGameObjectToScene(shadow, scenes->GetSceneAt(scenes->sceneCount() - 1));

    shadow->transform()->SetLocalScale(source.localScale());
    if (auto* renderer = shadow->GetComponent<engine::render::SpriteRenderer>()) {
        renderer->sprite = sprite.sprite;
        renderer->maskInteraction = sprite.maskInteraction;
        renderer->SetSortingLayerName(sprite.sortingLayerName());
        renderer->sortingOrder = sortingOrder;
    }
    if (auto* shadowMask = shadow->GetComponent<engine::render::SpriteMask>()) {
        shadowMask->isCustomRangeActive = true;
        // Only sticks pass a mask; a hole's shadow keeps the template's sorting layers.
        if (mask) {
            shadowMask->frontSortingLayerName = mask->frontSortingLayerName;
            shadowMask->backSortingLayerName = mask->backSortingLayerName;
        }
    }
    if (auto* rotation = shadow->GetComponent<engine::RotationConstraint>()) {
        rotation->SetSources({{&source, 1}});
        rotation->weight = 1;
        rotation->constraintActive = true;
    }
    if (auto* position = shadow->GetComponent<engine::PositionConstraint>()) {
        position->SetSources({{&source, 1}});
        position->weight = 1;
        // x stays as the template has it. With the default offset, y is -0.04 for a stick and
        // -0.04 + 0.015 = -0.025 for a hole.
        position->translationOffset = {position->translationOffset.x, offset, kDepthBehind};
        position->constraintActive = true;
        // The shadow was instantiated exactly on its source; applying the constraint now puts the
        // offset in at once.
        position->Apply();
    }
    board::EntityOwner* owner = board::FindEntityOwner(shadow);
    return owner ? owner->OwnedEntity() : engine::ecs::Entity{};
}

void ShadowEffectSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void ShadowEffectSystem::OnUpdate(float) {
    if (!Events::HasEvent<LevelLoadedEvent>(*World)) return;
    _objectQuery.ForEach([&](engine::ecs::Entity, StickComponent& stick, SpriteRef& sprite, TransformRef& t) {
        stick.shadowObject = CreateShadow(*t, *sprite, sprite->sortingOrder, offsetY, stick.spriteMask);
    });
    _holeInStickQuery.ForEach([&](engine::ecs::Entity, HoleInStickComponent& hole, SpriteRef& sprite,
                                  TransformRef& t) {
        // One order below the hole's own sprite, whereas a stick's shadow shares its stick's order
        // and is set apart by depth alone.
        hole.shadowObject = CreateShadow(*t, *sprite, sprite->sortingOrder - 1, offsetY + kHoleLift, nullptr);
        engine::Transform* parent = t->parent();
        board::EntityOwner* owner = parent ? board::FindEntityOwner(parent->gameObject()) : nullptr;
        // A hole whose parent has no entity owner keeps its shadow but is listed on no stick.
        if (!owner || !owner->OwnedWorld()) return;
        if (auto* stick = owner->OwnedWorld()->TryGet<StickComponent>(owner->OwnedEntity()))
            stick->holeShadowList.push_back(hole.shadowObject);
    });
}
