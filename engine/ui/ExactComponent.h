#pragma once
// GetComponent for a final component type: the exact type settles it, without the search through
// every other component's bases that a failing dynamic_cast makes. The layout and the draw list
// ask each object of the interface for its rectangle on every full pass.

#include <type_traits>
#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace engine::ui {

template <class T>
T* ExactComponent(const GameObject& o) {
    static_assert(std::is_final_v<T>, "only a final type is found by its exact type");
    for (const auto& c : o.components()) {
        Component* p = c.get();
        if (typeid(*p) == typeid(T)) return static_cast<T*>(p);
    }
    return nullptr;
}

}  // namespace engine::ui
