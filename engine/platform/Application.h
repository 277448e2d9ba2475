#pragma once
// The frame loop. One frame:
//
//   input          the event source fills engine::Input (window events or the headless script)
//   fixed steps    while the accumulator holds a fixed step (at most maxFixedStepsPerFrame):
//                    components' FixedUpdate, physics Step, hooks' OnFixedStep
//   update         components' Start (for new ones), Update, hooks' OnUpdate
//   after frame    components' LateUpdate, hooks' OnAfterFrame, hooks' OnCleanup
//   end of frame   deferred destruction, render
//   between frames scene loads and unloads complete and their callbacks run
//
// Pause and resume from the window system become OnApplicationPause on every component and
// OnPause on every hook; while paused, frames run no phase but input.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"

namespace engine {

class SceneManager;

// Where a frame's input and window events come from.
class IEventSource {
  public:
    virtual ~IEventSource() = default;
    struct Events {
        bool quit = false;
        bool pause = false;   // the window system sent the game to the background
        bool resume = false;  // and back
    };
    // Called once at the start of every frame, after Input::BeginFrame.
    virtual Events Poll(int64_t frame) = 0;
};

struct ApplicationOptions {
    int targetFrameRate = 60;
    // A fixed frame time in seconds (headless runs); 0 measures the wall clock.
    float fixedFrameTime = 0;
    int maxFixedStepsPerFrame = 8;
    // Stop after this many frames; 0 runs until quit.
    int64_t maxFrames = 0;
    // Sleep to hold the target frame rate (windowed runs).
    bool throttle = false;
};

class Application {
  public:
    Application(SceneManager& scenes, ApplicationOptions options);
    ~Application();

    void SetEventSource(IEventSource* source) { _events = source; }
    void SetPhysics(IPhysicsStepper* physics) { _physics = physics; }
    void SetRenderer(IFrameRenderer* renderer) { _renderer = renderer; }
    IFrameRenderer* renderer() const { return _renderer; }
    void AddHook(IFrameHook* hook);
    void RemoveHook(IFrameHook* hook);

    // Runs frames until quit or maxFrames; returns the number of frames run.
    int64_t Run();
    // Runs exactly one frame (tests and tools drive the loop themselves).
    void RunFrame(float unscaledDt);
    void Quit() { _quit = true; }
    bool quitRequested() const { return _quit; }
    bool paused() const { return _paused; }
    void SetPaused(bool paused);
    int64_t framesRun() const { return _framesRun; }
    SceneManager& scenes() { return _scenes; }
    const ApplicationOptions& options() const { return _options; }

    // The running application, if any.
    static Application* Current() { return s_current; }

  private:
    SceneManager& _scenes;
    ApplicationOptions _options;
    IEventSource* _events = nullptr;
    IPhysicsStepper* _physics = nullptr;
    IFrameRenderer* _renderer = nullptr;
    std::vector<IFrameHook*> _hooks;
    float _accumulator = 0;
    bool _paused = false;
    bool _quit = false;
    int64_t _framesRun = 0;
    static inline Application* s_current = nullptr;
};

}  // namespace engine
