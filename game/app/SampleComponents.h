#pragma once
// Components of the sample scenes: a spinner for the prefab and the scene script that walks the
// scene manager through an additive load, an unload and a reload of the active scene.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace sample {

// Turns its object about Z at a steady rate.
class SampleSpinner : public engine::Component {
  public:
    float degreesPerSecond = 45;

    template <class V>
    void Visit(V& v) {
        v("degreesPerSecond", degreesPerSecond);
    }
    void Update() override;
};

// At fixed frames: load `extraScene` additively, unload it, reload the active scene. The frames are
// absolute, so the copy of this script that the reload brings back has nothing left to do.
class SampleSceneScript : public engine::Component {
  public:
    std::string extraScene = "sample_extra";
    int64_t loadAtFrame = 100;
    int64_t unloadAtFrame = 200;
    int64_t reloadAtFrame = 300;
    engine::GameObject* crate = nullptr;  // the prefab instance, checked on start

    template <class V>
    void Visit(V& v) {
        v("extraScene", extraScene);
        v("loadAtFrame", loadAtFrame);
        v("unloadAtFrame", unloadAtFrame);
        v("reloadAtFrame", reloadAtFrame);
        v("crate", crate);
    }
    void Start() override;
    void Update() override;
};

void RegisterSampleComponents(engine::ComponentRegistry& registry);

}  // namespace sample
