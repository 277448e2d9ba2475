/*
 * Drives the game loop: each frame polls events, runs as many fixed steps as the accumulated time
 * allows, then the per-frame updates, hooks and rendering. Run repeats this until quit or a frame
 * limit, choosing each frame's time step. Time left over from fixed steps carries into the next
 * frame through the accumulator.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Application::Application(SceneManager& scenes, ApplicationOptions options)
    : _scenes(scenes), _options(options) {
    if (_options.targetFrameRate <= 0) _options.targetFrameRate = 60;
    // With a cap of 0 the fixed-step loop would never run.
    if (_options.maxFixedStepsPerFrame <= 0) _options.maxFixedStepsPerFrame = 1;
    _hooks.reserve(16);
    s_current = this;
}

Application::~Application() {
    // A newer Application may have taken over s_current, which must then stay.
    if (s_current == this) s_current = nullptr;
}

void Application::AddHook(IFrameHook* hook) {
    if (hook && std::find(_hooks.begin(), _hooks.end(), hook) == _hooks.end()) _hooks.push_back(hook);
}

void Application::RemoveHook(IFrameHook* hook) {
    std::erase(_hooks, hook);
}

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _scenes.BroadcastPause(paused);
    // Indexing with a fresh size check stays valid if a hook adds another during the call, which
    // could reallocate the vector.
    for (size_t i = 0; i < _hooks.size(); ++i) _hooks[i]->OnPause(paused);
}

void Application::RunFrame(float unscaledDt) {
    s_current = this;
    Input::BeginFrame();
    if (_events) {
        IEventSource::Events ev = _events->Poll(Time::frameCount());
        // Quit only sets a flag, so the current frame still runs to its end.
        if (ev.quit) _quit = true;
        if (ev.pause) SetPaused(true);
        if (ev.resume) SetPaused(false);
    }

    Time::BeginFrame(_paused ? 0.0f : unscaledDt);
    if (!_paused) {
        const float fixed = Time::fixedDeltaTime();
        _accumulator += Time::deltaTime();
        int steps = 0;
        // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 waits for the next
        // frame.
        while (_accumulator >= fixed && steps < _options.maxFixedStepsPerFrame) {
            _accumulator -= fixed;
            ++steps;
            Time::BeginFixedStep();
            _scenes.RunFixedUpdate();
            if (_physics) _physics->Step(fixed);
            for (size_t i = 0; i < _hooks.size(); ++i) _hooks[i]->OnFixedStep(fixed);
            Time::EndFixedStep();
        }
        // A long frame (a stall, a debugger) drops the steps beyond the cap instead of piling them up.
        if (_accumulator >= fixed) _accumulator = std::fmod(_accumulator, fixed);

        const float dt = Time::deltaTime();
        _scenes.RunUpdate();
        for (size_t i = 0; i < _hooks.size(); ++i) _hooks[i]->OnUpdate(dt);
        _scenes.RunLateUpdate();
        for (size_t i = 0; i < _hooks.size(); ++i) _hooks[i]->OnAfterFrame(dt);
        for (size_t i = 0; i < _hooks.size(); ++i) _hooks[i]->OnCleanup(dt);
        _scenes.EndOfFrame();
        if (_renderer) _renderer->Render();
    }
    Time::EndFrame();
    ++_framesRun;
    // Runs on paused frames too, after all updates and rendering are over.
    _scenes.CompletePending();
}

int64_t Application::Run() {
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration<double>(1.0 / _options.targetFrameRate);
    auto last = Clock::now();
    const int64_t start = _framesRun;
    while (!_quit && (_options.maxFrames <= 0 || _framesRun - start < _options.maxFrames)) {
        auto frameStart = Clock::now();
        // A positive fixedFrameTime replaces the clock and also bypasses the 0.1 limit below.
        float dt = _options.fixedFrameTime;
        if (dt <= 0) {
            // The first frame has no predecessor to measure from, so it gets one nominal frame
            // length.
            dt = _framesRun == start ? static_cast<float>(frameLength.count())
                                     : std::chrono::duration<float>(frameStart - last).count();
            dt = std::min(dt, 0.1f);  // the game never sees a frame longer than this
        }
        last = frameStart;
        RunFrame(dt);
        // Measured from the frame's start, so work time counts: at 60 frames per second, 10 ms of
        // work leaves about 6.7 ms of sleep.
        if (_options.throttle) std::this_thread::sleep_until(frameStart + frameLength);
    }
    return _framesRun - start;
}

}  // namespace engine
