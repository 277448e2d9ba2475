/*
 * Fills the components that hold engine pointers: when the entity is created, the provider stores
 * the renderer or constraints found through its own GetComponent, so systems can read them from
 * the component.
 */
#include "game/board/BoardProviders.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Constraints.h"

void BackgroundProvider::OnBoardEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) {
    world.Get<BackgroundComponent>(entity).spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
}

void ShadowEffectProvider::OnBoardEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) {
    world.Get<ShadowEffectComponent>(entity) = {GetComponent<engine::RotationConstraint>(),
                                                GetComponent<engine::PositionConstraint>()};
}
