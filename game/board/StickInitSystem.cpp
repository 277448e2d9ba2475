/*
 * Copies each stick's sorting layer name to its hole renderers, then idles.
 */
#include "game/board/StickInitSystem.h"

#include "engine/render/SpriteRenderer.h"

void StickInitSystem::OnUpdate(float) {
    if (_setHoleInStickSpriteRendererLayer) return;
    _stickQuery.ForEach([this](engine::ecs::Entity, StickComponent& stick) {
        if (stick.stickSpriteRenderer) {
            for (engine::render::SpriteRenderer* hole : stick.holeInStickSpriteRendererList)
                if (hole) hole->SetSortingLayerName(stick.stickSpriteRenderer->sortingLayerName());
        }
        // Set inside the loop, so frames without a stick leave it false and the next update tries
        // again.
        _setHoleInStickSpriteRendererLayer = true;
    });
}
