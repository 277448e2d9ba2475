/*
 * Owns the root objects of a scene and creates, counts and finds objects in its tree. Creation
 * links a new object to its parent and owner before refreshing its activity, so in a loaded scene
 * the object is complete when it becomes active.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, SceneManager* manager)
    : _name(std::move(name)), _buildIndex(buildIndex), _manager(manager) {}

Scene::~Scene() = default;

namespace {
size_t CountBelow(const GameObject& o) {
    size_t n = 1;
    for (const auto& c : o.children()) n += CountBelow(*c);
    return n;
}
}  // namespace

size_t Scene::objectCount() const {
    size_t n = 0;
    for (const auto& r : _roots) n += CountBelow(*r);
    return n;
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    // The parent's scene wins, which keeps an object and its parent in one scene.
    if (parent && parent->scene() != this) return parent->scene()->CreateGameObject(std::move(name), parent);
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), this));
    GameObject* raw = owned.get();
    raw->_parent = parent;
    (parent ? parent->_children : _roots).push_back(std::move(owned));
    raw->RefreshActive();
    return raw;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name: if the first "Board" has no "Screw", the next "Board" is
        // searched too.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
