/*
 * Copies each stick's sorting layer name to its listed hole renderers, in the first update that
 * finds a stick.
 */
#include "game/board/StickInitSystem.h"

#include "engine/render/SpriteRenderer.h"

void StickInitSystem::OnUpdate(float) {
    if (_layersPending == 0) return;
    _stickQuery.ForEach([this](engine::ecs::Entity, StickComponent& stick) {
        if (stick.stickSpriteRenderer) {
            for (engine::render::SpriteRenderer* hole : stick.holeInStickSpriteRendererList)
                if (hole) hole->SetSortingLayerName(stick.stickSpriteRenderer->sortingLayerName());
        }
        // Cleared inside the loop, so an update without sticks leaves the work pending.
        _layersPending = 0;
    });
}
