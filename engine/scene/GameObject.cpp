/*
 * Implements the object tree and the switching on and off of its components. A placed object is
 * owned by a unique_ptr in its parent's child list or, for a root, in its scene's root list;
 * Siblings() picks that list for moves and reordering. SetActive and MoveTo end in RefreshActive,
 * which works out the effective active state from the flags, the scene and the parent, then has
 * the SceneManager deliver Awake, OnEnable or OnDisable. Destroy requests go into the manager's
 * queue, so the object outlives the call.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : _name(std::move(name)), _scene(scene), _lifetime(std::make_shared<char>(0)) {}

// Children and components go with the object; callbacks were delivered by whoever destroyed it.
GameObject::~GameObject() {
    // Explicit clears fix the order: children, then components. Left to member destruction,
    // _lifetime would go first because it is declared last.
    _children.clear();
    _components.clear();
    ++s_freed;  // _lifetime expires right after
}

// _enabled is the wish, _live is what has been delivered. On an inactive object the wish is just
// stored, and RefreshActive acts on it later.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->activeInHierarchy()) return;
    SceneManager* m = _gameObject->scene()->manager();
    if (enabled && !_live) {
        m->DeliverEnable(this);
    } else if (!enabled && _live) {
        m->DeliverDisable(this);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AddComponent: null component");
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    if (_activeInHierarchy) {
        SceneManager* m = _scene->manager();
        if (!c->_awoken) {
            // Set before the call, so that a refresh triggered from inside Awake does not run
            // Awake again.
            c->_awoken = true;
            m->Call(c, &Component::Awake, "Awake");
        }
        // Tested afresh because Awake may have switched the object off, disabled the component, or
        // already caused its OnEnable.
        if (_activeInHierarchy && c->_enabled && !c->_live) m->DeliverEnable(c);
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool now =
        _activeSelf && !_dying && _scene && _scene->isLoaded() && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    // Stored before callbacks run: a nested refresh then compares against the new state, and the
    // children read it through _parent.
    _activeInHierarchy = now;
    SceneManager* m = _scene ? _scene->manager() : nullptr;
    // Index loops: callbacks may add components or children, or switch this object off again.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (now) {
            if (!_activeInHierarchy) break;
            if (!c->_awoken) {
                c->_awoken = true;
                m->Call(c, &Component::Awake, "Awake");
            }
            if (_activeInHierarchy && c->_enabled && !c->_live) m->DeliverEnable(c);
        } else if (c->_live) {
            m->DeliverDisable(c);
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return _parent ? _parent->_children : _scene->_roots;
}

// Empty parts are skipped, so "A//B" equals "A/B", and "" or "/" gives null. The first child with
// a matching name is taken without backtracking: if it lacks "B", a second "A" that has one is not
// tried.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& child : at->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    MoveTo(parent ? parent->_scene : _scene, parent, worldPositionStays);
}

void GameObject::MoveTo(Scene* scene, GameObject* parent, bool worldPositionStays) {
    if (parent == _parent && scene == _scene) return;
    for (const GameObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("SetParent: '{}' cannot be parented under itself or its own child", path());
            return;
        }
    Vector3 pos = _transform.position();
    Quaternion rot = _transform.rotation();
    Vector3 scale = _transform.lossyScale();

    // Must be fetched while _parent and _scene still describe the old place. Moving the pointer
    // into `self` keeps the object alive through the erase.
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    // Comes before Siblings() is asked again, since for a root that list is found through _scene.
    if (scene != _scene) SetSceneRecursive(scene);
    Siblings().push_back(std::move(self));
    _transform.MarkDirty();
    _transform.MarkScaleStale();

    if (worldPositionStays) {
        _transform.SetPosition(pos);
        _transform.SetRotation(rot);
        Vector3 ps = parent ? parent->_transform.lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 gives local 3. Under a parent scale near zero
        // the world value is kept undivided.
        auto safe = [](float num, float den) { return std::fabs(den) > kEpsilon ? num / den : num; };
        _transform.SetLocalScale({safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)});
    }
    RefreshActive();
}

int GameObject::GetSiblingIndex() const {
    auto& sib = const_cast<GameObject*>(this)->Siblings();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& sib = Siblings();
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    // `to` is the final position: moving A to 2 in [A, B, C] leaves [B, C] after the erase, then
    // gives [B, C, A].
    sib.insert(sib.begin() + to, std::move(self));
}

GameObject* CreateGameObject(std::string name, GameObject* parent) {
    if (parent) return parent->scene()->CreateGameObject(std::move(name), parent);
    SceneManager* m = SceneManager::Current();
    if (!m || !m->GetActiveScene()) throw std::logic_error("CreateGameObject: there is no active scene");
    return m->GetActiveScene()->CreateGameObject(std::move(name));
}

void Destroy(GameObject* object) {
    if (object && object->scene()) object->scene()->manager()->QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component && component->gameObject())
        component->gameObject()->scene()->manager()->QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object && object->scene()) object->scene()->manager()->DontDestroyOnLoad(object);
}

}  // namespace engine
