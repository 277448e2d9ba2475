/*
 * Two small scripts driven by the engine's callbacks, registered under their class names.
 */
#include "game/app/SampleComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace sample {

void SampleSpinner::Update() {
    // Scaling by the frame time keeps the rate steady at any frame rate: 45 degrees per second
    // over 0.02 s turns the object by 0.9 degrees.
    transform()->Rotate({0, 0, degreesPerSecond * engine::Time::deltaTime()});
}

void SampleSceneScript::Start() {
    if (!crate) engine::Log::Warning("sample scene: the crate reference is empty");
}

void SampleSceneScript::Update() {
    engine::SceneManager* scenes = gameObject()->scene()->manager();
    const int64_t frame = engine::Time::frameCount();
    // Equality makes each step fire on one frame number only.
    if (frame == loadAtFrame) scenes->LoadSceneAsync(extraScene, engine::LoadSceneMode::Additive);
    if (frame == unloadAtFrame) scenes->UnloadSceneAsync(extraScene);
    if (frame == reloadAtFrame) scenes->ReloadActiveScene();
}

void RegisterSampleComponents(engine::ComponentRegistry& registry) {
    registry.Register<SampleSpinner>("SampleSpinner");
    registry.Register<SampleSceneScript>("SampleSceneScript");
}

}  // namespace sample
