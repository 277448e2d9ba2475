#pragma once
// Bases of the game's scene scripts.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ZelvoBehaviour : public engine::Component {
  public:
    // Debug logging entry points; silent in the shipped game.
    static void Log(std::string_view /*message*/) {}
    static void Log(std::string_view /*message*/, engine::Color /*color*/) {}
    static void print(std::string_view /*message*/) {}
    static void LogVariable(std::string_view /*message*/) {}
};

// Keeps its object's transform at hand; _position / _rotation read and write the world placement.
class ZelvoCachedBehaviour : public ZelvoBehaviour {
  public:
    void Awake() override { CacheTransform(); }

  protected:
    // The creation step; a derived script that overrides Awake calls this (or the base Awake).
    virtual void CacheTransform() { _transform = transform(); }

    engine::Vector3 _position() const { return _transform->position(); }
    void _position(engine::Vector3 p) { _transform->SetPosition(p); }
    engine::Quaternion _rotation() const { return _transform->rotation(); }
    void _rotation(engine::Quaternion q) { _transform->SetRotation(q); }

    engine::Transform* _transform = nullptr;
};
