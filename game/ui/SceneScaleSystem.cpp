/*
 * Applies each scale entity once to the scene objects, two booster buttons and the camera. OnAwake
 * sets up the query for unapplied scales and adds a scale of 1 if no scale entity exists yet;
 * OnUpdate applies each match and tags it.
 */
#include "game/ui/SceneScaleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/utilities/ZelvoCamera.h"

void SceneScaleSystem::OnAwake() {
    _sceneScaleNotAdjustedQuery.Without<SceneScaleAdjustTag>();
    _sceneScaleNotAdjustedQuery.WakeWhenMatching(*this);
    if (Zelvo::Ecs::QueryExtensions::GetLengthSlow(_sceneScaleQuery) == 0)
        World->Set(World->CreateEntity(), SceneScaleComponent{1});
}

void SceneScaleSystem::OnUpdate(float) {
    _sceneScaleNotAdjustedQuery.ForEach([&](engine::ecs::Entity entity, SceneScaleComponent& sceneScale) {
        const float s = sceneScale.scale;
        _sceneObjectQuery.ForEach([&](engine::ecs::Entity, SceneObjectComponent&, TransformRef& t) {
            if (t) t->SetLocalScale({s, s, s});
        });
        _boosterMenuQuery.ForEach([&](engine::ecs::Entity, BoosterMenuComponent& menu) {
            for (engine::GameObject* button : {menu.removeScrewBoosterParent, menu.removeStickBoosterParent})
                if (button) button->transform()->SetLocalScale({s, s, s});
        });
        // A scale of 1.25 gives a half height of 1.25 * 3.2 = 4.0.
        if (auto* camera = ZelvoCamera::CurrentAs<engine::render::Camera>())
            camera->orthographicSize = s * kBaseOrthographicSize;
        // The tag takes the entity out of the query, so the scale isn't written again.
        World->Set(entity, SceneScaleAdjustTag{});
    });
}
