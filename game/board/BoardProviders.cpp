/*
 * Once a background's entity exists, stores the object's own SpriteRenderer in its component.
 */
#include "game/board/BoardProviders.h"

#include "engine/render/SpriteRenderer.h"

void BackgroundProvider::OnBoardEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) {
    world.Get<BackgroundComponent>(entity).spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
}
