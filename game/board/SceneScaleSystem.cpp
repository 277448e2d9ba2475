/*
 * Applies a scene scale once to the scene objects and the camera's view size, then tags its entity
 * so that later frames pass it over.
 */
#include "game/board/SceneScaleSystem.h"

#include "engine/render/Camera.h"
#include "framework/utilities/ZelvoCamera.h"

void SceneScaleSystem::OnAwake() {
    _sceneScaleNotAdjustedQuery.Without<SceneScaleAdjustTag>();
    // Without a scale entity OnUpdate would have nothing to apply, so a neutral one is made.
    if (Zelvo::Ecs::QueryExtensions::GetLengthSlow(_sceneScaleQuery) == 0)
        World->Set(World->CreateEntity(), SceneScaleComponent{1});
}

void SceneScaleSystem::OnUpdate(float) {
    _sceneScaleNotAdjustedQuery.ForEach([&](engine::ecs::Entity entity, SceneScaleComponent& sceneScale) {
        const float s = sceneScale.scale;
        _sceneObjectQuery.ForEach([&](engine::ecs::Entity, SceneObjectComponent&, TransformRef& t) {
            if (t) t->SetLocalScale({s, s, s});
        });
        // At scale 1.2 the view size is 1.2 times its base, in step with the objects.
        if (auto* camera = ZelvoCamera::CurrentAs<engine::render::Camera>())
            camera->orthographicSize = s * kBaseOrthographicSize;
        World->Set(entity, SceneScaleAdjustTag{});
    });
}
