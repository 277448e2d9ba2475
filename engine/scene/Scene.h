#pragma once
// An open scene: a name, its place in the build order and its root objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;

class Scene {
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    // Index in the build order, -1 for scenes outside it.
    int buildIndex() const { return _buildIndex; }
    // Loaded scenes deliver callbacks; a scene still being built does not.
    bool isLoaded() const { return _loaded; }
    SceneManager* manager() const { return _manager; }

    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return _roots; }
    size_t rootCount() const { return _roots.size(); }
    // Every object of the scene, children included.
    size_t objectCount() const;

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // A root by name, or a descendant by "Root/Child" path.
    GameObject* Find(std::string_view path) const;

  private:
    friend class SceneManager;
    friend class GameObject;
    friend class SceneBuilder;

    Scene(std::string name, int buildIndex, SceneManager* manager);

    std::string _name;
    int _buildIndex = -1;
    bool _loaded = false;
    SceneManager* _manager;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
