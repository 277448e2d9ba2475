#pragma once

#include "engine/scene/Transform.h"
#include "framework/utilities/ZelvoBehaviour.h"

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
