#pragma once
// Component types that scene and prefab files may name. Each library registers its own types with
// an explicit call (for example engine::physics::RegisterComponents(registry)); static initialisers
// would be dropped by the linker from static libraries.
//
//     registry.Register<Spinner>("Spinner");
//
// A registered type's fields are its Visit description. Fields that point to a GameObject or to a
// Component are written in files as the object's path within the same file ("Board/Screw 1"); a
// component pointer resolves to the first component of that type on that object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneRefs.h"

namespace engine {

class ComponentRegistry {
  public:
    using SceneReader = BasicJsonReader<SceneRefs>;

    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
        // Reads the "fields" object (null: no fields given) into the component; throws JsonError.
        std::function<void(Component&, const Json& fields, const std::string& path, SceneRefs& refs)> read;
        std::function<Json(const Component&)> write;
    };

    // The registry scene loads use unless given another one.
    static ComponentRegistry& Default();

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        Entry e{std::move(name), std::type_index(typeid(T)),
                [] { return std::unique_ptr<Component>(new T()); },
                [](Component& c, const Json& fields, const std::string& path, SceneRefs& refs) {
                    if (fields.is_null()) return;
                    SceneReader r(fields, path, &refs);
                    if constexpr (Visitable<T>) static_cast<T&>(c).Visit(r);
                    r.CheckUnknown();
                },
                [](const Component& c) -> Json {
                    if constexpr (Visitable<T>)
                        return ToJson(static_cast<const T&>(c));
                    else {
                        (void)c;
                        return Json::object();
                    }
                }};
        Add(std::move(e));
    }

    const Entry* Find(std::string_view name) const;
    const Entry* Find(const Component& component) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;

  private:
    void Add(Entry e);

    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _byName;
    std::unordered_map<std::type_index, size_t> _byType;
};

}  // namespace engine
