#pragma once
// Frame time as the game sees it. The application loop is the only writer; everything else reads.

#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    // Scaled seconds of the current frame (the value handed to per-frame callbacks).
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    // Scaled seconds since start-up, at the beginning of this frame.
    static float time() { return s_time; }
    static float unscaledTime() { return s_unscaledTime; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static float timeScale() { return s_timeScale; }
    // Frames completed before this one: 0 during the first frame.
    static int64_t frameCount() { return s_frameCount; }

    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static void SetFixedDeltaTime(float dt) { s_fixedDeltaTime = dt > 0 ? dt : kDefaultFixedDeltaTime; }

    // Loop side: start a frame of `unscaledDt` seconds.
    static void BeginFrame(float unscaledDt) {
        s_unscaledDeltaTime = unscaledDt;
        s_deltaTime = unscaledDt * s_timeScale;
        s_unscaledTime += unscaledDt;
        s_time += s_deltaTime;
    }
    static void EndFrame() { ++s_frameCount; }
    // Inside a fixed step deltaTime reads as the fixed step; EndFixedStep gives the frame's back.
    static void BeginFixedStep() {
        s_frameDeltaTime = s_deltaTime;
        s_deltaTime = s_fixedDeltaTime;
    }
    static void EndFixedStep() { s_deltaTime = s_frameDeltaTime; }
    // Back to the start-up state (tests and a fresh host).
    static void Reset() {
        s_deltaTime = s_unscaledDeltaTime = s_time = s_unscaledTime = 0;
        s_fixedDeltaTime = kDefaultFixedDeltaTime;
        s_timeScale = 1;
        s_frameCount = 0;
    }

  private:
    static inline float s_deltaTime = 0;
    static inline float s_frameDeltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_time = 0;
    static inline float s_unscaledTime = 0;
    static inline float s_fixedDeltaTime = kDefaultFixedDeltaTime;
    static inline float s_timeScale = 1;
    static inline int64_t s_frameCount = 0;
};

}  // namespace engine
