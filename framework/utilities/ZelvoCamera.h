#pragma once
// Registry of the scene camera: each ZelvoCamera, when created, becomes the one systems use for
// screen-to-world conversions and pointer casts. When its object goes the registry is emptied, so
// that no one reaches a destroyed camera (a scene without a camera of its own has none).

#include "engine/scene/GameObject.h"
#include "framework/utilities/ZelvoBehaviour.h"

class ZelvoCamera : public ZelvoBehaviour {
  public:
    // The camera component on the object of the last created ZelvoCamera.
    static inline engine::Component* Current = nullptr;

    template <class TCamera>
    static TCamera* CurrentAs() {
        return dynamic_cast<TCamera*>(Current);
    }

    // How the camera component of an object is found; the renderer's camera type is plugged in
    // here by whoever links both (until then the ZelvoCamera itself stands for it).
    using CameraLocator = engine::Component* (*)(engine::GameObject& object);
    static inline CameraLocator locateCamera = nullptr;

    void Awake() override {
        engine::Component* camera = locateCamera ? locateCamera(*gameObject()) : nullptr;
        Current = camera ? camera : this;
    }
    void OnDestroy() override {
        if (Current && Current->gameObject() == gameObject()) Current = nullptr;
    }
};
