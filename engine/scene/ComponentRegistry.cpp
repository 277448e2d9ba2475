/*
 * Stores the registered component types in one vector and looks them up by name, for reading
 * files, or by runtime type, for an existing component. Both maps hold positions in that vector
 * rather than pointers, which stay valid when it grows.
 */
#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

ComponentRegistry& ComponentRegistry::Default() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(Entry e) {
    auto byName = _byName.find(e.name);
    if (byName != _byName.end()) {
        // Registering the same type twice under its name is harmless (several hosts in one test).
        if (_entries[byName->second].type == e.type) return;
        throw std::logic_error("component type name registered twice: " + e.name);
    }
    _byName.emplace(e.name, _entries.size());
    // A type added under a second name keeps its first entry here, because emplace leaves an
    // existing key alone.
    _byType.emplace(e.type, _entries.size());
    _entries.push_back(std::move(e));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : &_entries[it->second];
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& component) const {
    // typeid of a reference gives the dynamic type, so a subclass needs its own registration.
    auto it = _byType.find(std::type_index(typeid(component)));
    return it == _byType.end() ? nullptr : &_entries[it->second];
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& e : _entries) out.push_back(e.name);
    return out;
}

}  // namespace engine
