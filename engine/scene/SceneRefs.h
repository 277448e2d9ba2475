#pragma once
// Object references met while reading a scene or prefab file. Reading records each one; once every
// object of the file exists, Resolve() points the fields at their targets.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/JsonVisit.h"

namespace engine {

class GameObject;
class Component;

class SceneRefs {
  public:
    // Finds an object by its path within the file being read; nullptr when there is none.
    using Lookup = GameObject* (*)(const void* context, const std::string& path);

    template <class T>
    void ReadRef(const Json& j, T*& slot, const std::string& path) {
        static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>,
                      "only references to scene objects and components can be read from files");
        if (!j.is_string()) throw JsonError(path, "expected an object path (a string)");
        _pending.push_back({j.get<std::string>(), path, static_cast<void*>(&slot), &Assign<T>});
    }

    // Throws JsonError (naming the field's path) for a path with no object or no such component.
    void Resolve(const void* context, Lookup lookup);
    bool empty() const { return _pending.empty(); }

  private:
    struct Pending {
        std::string target;
        std::string fieldPath;
        void* slot;
        bool (*assign)(void* slot, GameObject* target);
    };

    template <class T>
    static bool Assign(void* slot, GameObject* target);

    std::vector<Pending> _pending;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class T>
bool engine::SceneRefs::Assign(void* slot, GameObject* target) {
    T*& field = *static_cast<T**>(slot);
    if constexpr (std::is_base_of_v<GameObject, T>) {
        field = target;
    } else {
        field = target->GetComponent<T>();
    }
    return field != nullptr;
}
