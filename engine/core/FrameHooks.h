#pragma once
// Plug-in points of the application loop for the parts written elsewhere: the physics world steps
// once per fixed step after the components' FixedUpdate; the renderer draws once at the end of the
// frame; frame hooks run after the per-frame and after-frame phases (the game's installer uses them).
// Kept at the bottom so the physics and the renderer implement them without seeing the loop.

#include <string>

namespace engine {

class IPhysicsStepper {
  public:
    virtual ~IPhysicsStepper() = default;
    virtual void Step(float dt) = 0;
};

class IFrameRenderer {
  public:
    virtual ~IFrameRenderer() = default;
    virtual void Render() = 0;
    // Writes the last rendered frame as a PNG; false when it could not.
    virtual bool Screenshot(const std::string& pngPath) = 0;
};

// Each member runs at its phase of every frame; override only what you need.
class IFrameHook {
  public:
    virtual ~IFrameHook() = default;
    virtual void OnFixedStep(float /*dt*/) {}   // after the physics step
    virtual void OnUpdate(float /*dt*/) {}      // after the components' Update, before LateUpdate
    virtual void OnAfterFrame(float /*dt*/) {}  // after LateUpdate
    virtual void OnCleanup(float /*dt*/) {}     // after the after-frame phase, before destruction and render
    virtual void OnPause(bool /*paused*/) {}
};

}  // namespace engine
