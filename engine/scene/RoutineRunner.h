#pragma once
// Routines: work spread over several frames. A routine is stepped at once when started, then
// again each time what it waits for has passed (the next frame, or some seconds of game time).
// The runner is stepped once per frame by whoever hosts it.

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// What a routine waits for after a step.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds };
    Kind kind = Kind::NextFrame;
    float seconds = 0;

    static RoutineWait NextFrame() { return {}; }
    static RoutineWait ForSeconds(float s) { return {Kind::Seconds, s}; }
};

class IRoutine {
  public:
    virtual ~IRoutine() = default;
    // Runs the next step; false when the routine has ended.
    virtual bool MoveNext() = 0;
    // What the step just run waits for.
    virtual RoutineWait Current() const { return RoutineWait::NextFrame(); }
    // Starting over is not something routines do.
    virtual void Reset() { throw std::logic_error("a routine cannot be restarted"); }
};

class RoutineRunner {
  public:
    using Handle = IRoutine*;

    // Steps the routine once now; returns a handle for Stop, or null when it ended in that step.
    Handle Start(std::unique_ptr<IRoutine> routine);
    void Stop(Handle routine);
    void StopAll();
    // Resumes every routine whose wait has passed. `dt` is this frame's game time in seconds.
    void Tick(float dt);
    size_t running() const;

  private:
    struct Entry {
        std::unique_ptr<IRoutine> routine;
        RoutineWait wait;
        float waited = 0;
    };
    bool Step(Entry& e);

    std::vector<Entry> _entries;
    int _ticking = 0;
};

}  // namespace engine
