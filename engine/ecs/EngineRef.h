#pragma once

namespace engine::ecs {

// A component that points at one engine object of the entity's scene object
// (its transform, rigid body, collider, sprite renderer, UI rectangle). Queries name
// EngineRef<Transform> like any other component; the provider keeps the pointer current.
template <class T>
struct EngineRef {
    T* value = nullptr;

    T* operator->() const { return value; }
    T& operator*() const { return *value; }
    explicit operator bool() const { return value != nullptr; }
};

}  // namespace engine::ecs
