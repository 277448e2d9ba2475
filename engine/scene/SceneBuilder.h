#pragma once
// Turns scene and prefab documents into objects. Objects are built into a scene that is not yet
// loaded, so no callback runs until the whole document has been read and every reference resolved;
// on any error the caller throws the half-built scene away.
//
// Object form:
//   { "name": "Board", "active": true, "layer": 0, "tag": "Untagged",
//     "transform": { "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] },
//     "components": [ { "type": "Spinner", "enabled": true, "fields": { "speed": 90 } } ],
//     "children": [ ... ] }
// Prefab instance: { "prefab": "crate", <any of name / active / layer / tag / transform>,
//     "overrides": [ { "target": "Lid", "active": false, "transform": {...},
//                      "component": "Spinner", "enabled": true, "fields": { "speed": 10 } } ],
//     "components": [...], "children": [...] (added to the instance root) }
// A file is { "objects": [ ... ] }; a prefab file holds exactly one root object.

#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/scene/SceneRefs.h"

namespace engine {

class GameObject;
class Scene;
class SceneManager;

class SceneBuilder {
  public:
    explicit SceneBuilder(SceneManager& manager) : _manager(manager) {}

    // Builds every object of `doc` as roots of `scene`. Throws SceneLoadError naming `file`.
    void BuildScene(const Json& doc, const std::string& file, Scene& scene);
    // Builds one instance of a prefab under `parent` (or as a root of `scene`). Throws SceneLoadError.
    GameObject* BuildPrefab(const std::string& prefab, Scene& scene, GameObject* parent);

  private:
    struct FileScope {
        std::string file;
        SceneRefs refs;
        std::vector<GameObject*> roots;
    };

    GameObject* BuildObject(const Json& j, const std::string& path, FileScope& scope, Scene& scene,
                            GameObject* parent);
    void BuildComponent(const Json& j, const std::string& path, FileScope& scope, GameObject& object);
    void ApplyOverride(const Json& j, const std::string& path, FileScope& scope, GameObject& root);
    void ReadTransform(const Json& j, const std::string& path, GameObject& object);
    static const Json& Objects(const Json& doc);
    static void Resolve(FileScope& scope);

    SceneManager& _manager;
    std::vector<std::string> _prefabStack;  // prefabs being built, to refuse one that includes itself
};

}  // namespace engine
