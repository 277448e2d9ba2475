#pragma once
// The one scene script through which the engine enters the game: it creates the scene's world,
// registers services and systems, injects them, and drives the world from the engine's callbacks.

#include <memory>

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "framework/ecs/ZelvoInject.h"

namespace Zelvo::Ecs {

class BaseInstaller : public engine::Component {
  public:
    ~BaseInstaller() override;

    engine::ecs::World* World() const { return world_.get(); }

    // The scene drives the world through these callbacks.
    void OnEnable() override { Enable(); }
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override { ApplicationPause(paused); }
    void OnDisable() override { Disable(); }

    // The passes behind the callbacks, callable directly by tests and tools. An error thrown by a
    // system ends the rest of that callback for this frame only; it is logged and the next frame
    // runs from the first group again.
    void Enable();
    void PhysicsStep(float fixedDeltaTime);
    void Frame(float deltaTime);
    void AfterFrame(float deltaTime);
    void ApplicationPause(bool paused);
    void Disable();

    // Errors caught from systems since start (for diagnostics and tests).
    int caughtErrors() const { return caughtErrors_; }

  protected:
    virtual void SystemsInit() = 0;
    virtual void InjectInit() = 0;
    virtual void InstallerDisable() = 0;
    // Hooks for the host: the UI input dispatcher and the frame rate request of start-up.
    virtual void EnsureUiInputDispatcher() {}
    virtual void RequestTargetFrameRate(int framesPerSecond) { (void)framesPerSecond; }

    template <class T>
    void AddInjection(T* o) {
        ZelvoInject::AddInjection(o, *world_);
    }
    // The world is disposed by InstallerDisable (through DisposeWorld) or with the installer.
    void DisposeWorld();

  private:
    void SystemInjections() { ZelvoInject::WorldInject(*world_); }
    template <class F>
    void Guarded(F&& pass);

    std::unique_ptr<engine::ecs::World> world_;
    int caughtErrors_ = 0;
};

}  // namespace Zelvo::Ecs
