#pragma once
// A scene object: name, layer, tag, active flag, a Transform, components and child objects.
// Objects live in a Scene: create them with Scene::CreateGameObject, engine::CreateGameObject or
// Instantiate, end them with engine::Destroy (deferred to the end of the frame).
// A GameObject owns its components and its children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    // Grows each time any object's layer changes: what was read from layers is still right while
    // it is unchanged.
    static uint64_t layerChanges() { return s_layerChanges; }
    // Grows each time an object is freed (its lifetime token expires): plain pointers checked
    // against lifetimes are still good while it is unchanged.
    static uint64_t freedCount() { return s_freed; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself, every ancestor active, and in a loaded scene.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool isDestroyPending() const { return _destroyPending; }
    // A token that expires when this object is freed: whoever keeps a plain pointer to the object
    // (or its transform) across frames checks it before use. Made with the object, so that taking
    // it in a frame of play allocates nothing.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

    // Adds a component; on an active object it gets Awake and OnEnable at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Takes an already-made component (the scene reader, registries).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object first, then its descendants depth first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Grows each time a component is added to or taken off this object: what was found among its
    // components is still right while it is unchanged.
    uint32_t componentsVersion() const { return _componentsVersion; }

    GameObject* parent() const { return _parent; }
    size_t childCount() const { return _children.size(); }
    GameObject* GetChild(size_t index) const {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    // A child by name, or a descendant by a "Child/Grandchild" path.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Name" from the scene root.
    std::string path() const;
    // Moves under `parent` (nullptr: a root of the parent's scene, or of this scene). Keeps the world
    // placement unless told otherwise. A parent in another scene moves the object to that scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

  private:
    friend class Scene;
    friend class SceneManager;
    friend class SceneBuilder;
    friend class Component;
    friend class Transform;

    static inline uint64_t s_layerChanges = 0;
    static inline uint64_t s_freed = 0;

    GameObject(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component);
    void RefreshActive();  // recompute activeInHierarchy below here and deliver callbacks
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    // Moves under `parent`, or to the roots of `scene` when parent is null.
    void MoveTo(Scene* scene, GameObject* parent, bool worldPositionStays);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _dying = false;  // being torn down: no more activation
    uint32_t _componentsVersion = 0;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform _transform{this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::shared_ptr<const void> _lifetime;
};

// A new empty object in the active scene, or under `parent` (in the parent's scene).
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
// Deferred to the end of the frame: OnDisable and OnDestroy run then, children included.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

Transform* Transform::parent() const {
    GameObject* p = _owner->parent();
    return p ? p->transform() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
