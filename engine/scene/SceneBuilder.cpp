/*
 * Turns parsed scene and prefab JSON into objects inside a Scene. BuildObject does the recursion:
 * it makes a plain object or has BuildPrefab make an instance, then applies settings, transform,
 * components, children and overrides in that order. Each file being built has its own FileScope,
 * and its references are resolved once its tree stands, because a path may name an object that is
 * built later. A JsonError carries the place within a file; BuildScene and BuildPrefab turn it
 * into a SceneLoadError that also names the file.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

using json_detail::Element;
using json_detail::Member;
using Reader = BasicJsonReader<SceneRefs>;

// Gives the three transform values a Visit, so the JSON reader can fill them by name. Members
// absent from the file keep what the record held before.
struct TransformRecord {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// Searches only the roots built from one file, so a path cannot reach unrelated objects already in
// the scene. A root that lacks the rest of the path is passed over for the next one of the same
// name.
GameObject* FindInRoots(const std::vector<GameObject*>& roots, const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (GameObject* found = r->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

const Json& RequireArray(const Json& j, const std::string& path) {
    if (!j.is_array())
        throw JsonError(path, std::string("expected an array, got ") + json_detail::TypeName(j));
    return j;
}

}  // namespace

const Json& SceneBuilder::Objects(const Json& doc) {
    if (!doc.is_object())
        throw JsonError(
            "", std::string("expected an object with \"objects\", got ") + json_detail::TypeName(doc));
    // Other top-level members are refused, so a misspelt name is reported instead of being
    // ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") throw JsonError(it.key(), "unknown member");
    auto it = doc.find("objects");
    if (it == doc.end()) throw JsonError("objects", "missing");
    return RequireArray(*it, "objects");
}

void SceneBuilder::Resolve(FileScope& scope) {
    // The lambda captures nothing; the roots reach it through the context pointer, which points
    // into the caller's scope and is used only during this call.
    scope.refs.Resolve(&scope.roots, [](const void* ctx, const std::string& path) {
        return FindInRoots(*static_cast<const std::vector<GameObject*>*>(ctx), path);
    });
}

void SceneBuilder::BuildScene(const Json& doc, const std::string& file, Scene& scene) {
    FileScope scope{file, {}, {}};
    try {
        const Json& objects = Objects(doc);
        for (size_t i = 0; i < objects.size(); ++i)
            scope.roots.push_back(BuildObject(objects[i], Element("objects", i), scope, scene, nullptr));
        // Runs after the loop so that a component in the first object can refer to the last one.
        Resolve(scope);
    } catch (const JsonError& e) {
        throw SceneLoadError(file + ": " + e.what());
    }
}

GameObject* SceneBuilder::BuildPrefab(const std::string& prefab, Scene& scene, GameObject* parent) {
    std::string file = _manager.PrefabPath(prefab);
    // The stack holds the prefabs now being built. If A contains B and B contains A, it is [A, B]
    // when A comes up again, and the build stops here instead of recursing without end.
    if (std::find(_prefabStack.begin(), _prefabStack.end(), prefab) != _prefabStack.end())
        throw SceneLoadError(file + ": the prefab contains an instance of itself");
    const Json& doc = _manager.LoadPrefabJson(prefab);
    _prefabStack.push_back(prefab);
    FileScope scope{file, {}, {}};
    GameObject* root = nullptr;
    try {
        const Json& objects = Objects(doc);
        if (objects.size() != 1)
            throw JsonError(
                "objects", "a prefab holds exactly one root object, found " + std::to_string(objects.size()));
        // The root goes straight under the instance's parent, so no later move is needed.
        root = BuildObject(objects[0], "objects[0]", scope, scene, parent);
        scope.roots.push_back(root);
        // Resolved before returning, while the root still has the name from the prefab file; the
        // instance may rename it afterwards, which would break paths starting with that name.
        Resolve(scope);
    } catch (const JsonError& e) {
        _prefabStack.pop_back();
        throw SceneLoadError(file + ": " + e.what());
    } catch (...) {
        // Failures from nested prefabs also pass through here, and the name must come off the
        // stack or a later build of this prefab would look like a cycle.
        _prefabStack.pop_back();
        throw;
    }
    _prefabStack.pop_back();
    return root;
}

GameObject* SceneBuilder::BuildObject(const Json& j, const std::string& path, FileScope& scope, Scene& scene,
                                      GameObject* parent) {
    if (!j.is_object())
        throw JsonError(path, std::string("expected an object, got ") + json_detail::TypeName(j));
    GameObject* o = nullptr;
    auto prefabIt = j.find("prefab");
    if (prefabIt != j.end()) {
        if (!prefabIt->is_string())
            throw JsonError(Member(path, "prefab"), "expected a prefab name (a string)");
        try {
            o = BuildPrefab(prefabIt->get<std::string>(), scene, parent);
        } catch (const SceneLoadError& e) {
            // Each enclosing instance adds its own place, so an error deep inside nested prefabs
            // lists the chain of instances from the innermost outwards.
            throw SceneLoadError(std::string(e.what()) + " (in the prefab instance at " + scope.file + ": " +
                                 Member(path, "prefab") + ")");
        }
    } else {
        o = scene.CreateGameObject("GameObject", parent);
    }

    Reader r(j, path, &scope.refs);
    // The current values serve as defaults: a prefab instance that gives only a name keeps the
    // tag, layer and active flag of the prefab.
    std::string name = o->name(), tag = o->tag();
    bool active = o->activeSelf();
    int layer = o->layer();
    r("name", name);
    r("active", active);
    r("layer", layer);
    r("tag", tag);
    // These members are read by hand further down; naming them here keeps CheckUnknown from
    // rejecting them.
    r.Allow("prefab");
    r.Allow("transform");
    r.Allow("components");
    r.Allow("children");
    r.Allow("overrides");
    r.CheckUnknown();
    if (layer < 0 || layer > 31) throw JsonError(Member(path, "layer"), "a layer is 0..31");
    o->SetName(name);
    o->SetTag(tag);
    o->SetLayer(layer);
    o->_activeSelf = active;  // the scene is not loaded: no callbacks to deliver yet

    if (auto it = j.find("transform"); it != j.end()) ReadTransform(*it, Member(path, "transform"), *o);
    if (auto it = j.find("components"); it != j.end()) {
        std::string p = Member(path, "components");
        const Json& list = RequireArray(*it, p);
        // For a prefab instance these are added after the prefab's own components, and the
        // children below likewise follow the prefab's own.
        for (size_t i = 0; i < list.size(); ++i) BuildComponent(list[i], Element(p, i), scope, *o);
    }
    if (auto it = j.find("children"); it != j.end()) {
        std::string p = Member(path, "children");
        const Json& list = RequireArray(*it, p);
        for (size_t i = 0; i < list.size(); ++i) BuildObject(list[i], Element(p, i), scope, scene, o);
    }
    if (auto it = j.find("overrides"); it != j.end()) {
        std::string p = Member(path, "overrides");
        if (prefabIt == j.end()) throw JsonError(p, "overrides belong to prefab instances");
        const Json& list = RequireArray(*it, p);
        // Overrides get the scope of the file that holds the instance, so object paths in their
        // fields are looked up from that file's roots, not from inside the prefab.
        for (size_t i = 0; i < list.size(); ++i) ApplyOverride(list[i], Element(p, i), scope, *o);
    }
    return o;
}

void SceneBuilder::ReadTransform(const Json& j, const std::string& path, GameObject& object) {
    Transform* t = object.transform();
    // Starting from the present values lets a file give only a position and leave rotation and
    // scale as they are.
    TransformRecord rec{t->localPosition(), t->localRotation(), t->localScale()};
    // No reference collector is passed, since a transform record holds only plain values.
    Reader r(j, path, nullptr);
    rec.Visit(r);
    r.CheckUnknown();
    t->SetLocalPositionAndRotation(rec.position, rec.rotation);
    t->SetLocalScale(rec.scale);
}

void SceneBuilder::BuildComponent(const Json& j, const std::string& path, FileScope& scope,
                                  GameObject& object) {
    if (!j.is_object())
        throw JsonError(path, std::string("expected an object, got ") + json_detail::TypeName(j));
    auto typeIt = j.find("type");
    if (typeIt == j.end()) throw JsonError(Member(path, "type"), "missing");
    if (!typeIt->is_string())
        throw JsonError(Member(path, "type"), "expected a component type name (a string)");
    std::string type = typeIt->get<std::string>();
    const ComponentRegistry::Entry* entry = _manager.registry().Find(type);
    if (!entry) throw JsonError(Member(path, "type"), "unknown component type \"" + type + "\"");

    Reader r(j, path, &scope.refs);
    bool enabled = true;
    r("enabled", enabled);
    r.Allow("type");
    r.Allow("fields");
    r.CheckUnknown();

    std::unique_ptr<Component> c = entry->create();
    c->_enabled = enabled;
    // Fields are read before the component is attached, so they start from the values its
    // constructor set. References wait for Resolve.
    if (auto it = j.find("fields"); it != j.end()) entry->read(*c, *it, Member(path, "fields"), scope.refs);
    object.AddComponent(std::move(c));
}

void SceneBuilder::ApplyOverride(const Json& j, const std::string& path, FileScope& scope, GameObject& root) {
    if (!j.is_object())
        throw JsonError(path, std::string("expected an object, got ") + json_detail::TypeName(j));
    Reader r(j, path, &scope.refs);
    std::string target;
    r("target", target);
    // The target path starts below the prefab's root and leaves out its name; an empty target
    // means the root itself.
    GameObject* o = target.empty() ? &root : root.Find(target);
    if (!o) throw JsonError(Member(path, "target"), "the prefab has no object \"" + target + "\"");

    bool active = o->activeSelf();
    r("active", active);
    // Written directly, as in BuildObject, because SetActive would also run RefreshActive.
    o->_activeSelf = active;
    if (auto it = j.find("transform"); it != j.end()) ReadTransform(*it, Member(path, "transform"), *o);
    r.Allow("transform");

    std::string type;
    r("component", type);
    r.Allow("fields");
    r.Allow("enabled");
    r.CheckUnknown();
    auto fieldsIt = j.find("fields");
    auto enabledIt = j.find("enabled");
    // An override without a component may still change the active flag and transform, which are
    // applied by now.
    if (type.empty()) {
        if (fieldsIt != j.end() || enabledIt != j.end())
            throw JsonError(Member(path, "component"), "fields and enabled need the component they change");
        return;
    }
    const ComponentRegistry::Entry* entry = _manager.registry().Find(type);
    if (!entry) throw JsonError(Member(path, "component"), "unknown component type \"" + type + "\"");
    Component* c = nullptr;
    for (const auto& owned : o->components()) {
        const Component& component = *owned;
        // The type must match exactly, so a subclass of the named type is passed over. Among
        // several components of the type the first is changed.
        if (std::type_index(typeid(component)) == entry->type) {
            c = owned.get();
            break;
        }
    }
    if (!c) throw JsonError(Member(path, "component"), "\"" + o->name() + "\" has no " + type + " component");
    if (enabledIt != j.end()) {
        // Read separately from the other members because its default is the component's own flag,
        // which is known only once the component has been found.
        bool enabled = c->_enabled;
        r.ReadValue(*enabledIt, enabled, Member(path, "enabled"));
        c->_enabled = enabled;
    }
    // Reading onto the built component changes only the members the override names.
    if (fieldsIt != j.end()) entry->read(*c, *fieldsIt, Member(path, "fields"), scope.refs);
}

}  // namespace engine
