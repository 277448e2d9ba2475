#pragma once
// Collects the stick providers of every open scene, so a level's masks can be set up in one pass.
// A template over the provider type keeps this free of the board's own headers.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace authoring {

template <class StickProvider>
struct SetStickProviderSpriteMask {
    std::vector<StickProvider*> entityProviders;
    std::vector<engine::GameObject*> stickProviderObjects;

    // Appends every provider of the open scenes, inactive objects included.
    void FindAllEntities(const engine::SceneManager& scenes) {
        for (size_t i = 0; i < scenes.sceneCount(); ++i) {
            const engine::Scene* scene = scenes.GetSceneAt(i);
            if (!scene) continue;
            for (const auto& root : scene->rootObjects())
                root->GetComponentsInChildren(entityProviders, true);
        }
    }
};

}  // namespace authoring
