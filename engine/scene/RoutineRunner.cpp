/*
 * Runs routines step by step, keeping those that have more to do in _entries with their current
 * wait. While Tick walks the list, stopped entries are emptied rather than erased, and the
 * outermost Tick removes them at the end.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// A routine that throws a std::exception is logged and treated as ended.
bool RoutineRunner::Step(Entry& e) {
    bool more = false;
    try {
        more = e.routine->MoveNext();
    } catch (const std::exception& ex) {
        Log::Error("routine failed: {}", ex.what());
        more = false;
    }
    if (more) {
        e.wait = e.routine->Current();
        e.waited = 0;
    }
    return more;
}

RoutineRunner::Handle RoutineRunner::Start(std::unique_ptr<IRoutine> routine) {
    if (!routine) return nullptr;
    Entry e{std::move(routine), {}, 0};
    if (!Step(e)) return nullptr;
    // The handle is the routine's own address, which stays the same when _entries grows.
    Handle h = e.routine.get();
    _entries.push_back(std::move(e));
    return h;
}

void RoutineRunner::Stop(Handle routine) {
    for (auto& e : _entries)
        if (e.routine.get() == routine) {
            if (_ticking) {
                e.routine.reset();  // dropped after the walk
            } else {
                e.routine.reset();
                std::erase_if(_entries, [](const Entry& x) { return !x.routine; });
            }
            return;
        }
}

void RoutineRunner::StopAll() {
    for (auto& e : _entries) e.routine.reset();
    // Erasing during a walk would invalidate the indexes Tick still uses.
    if (!_ticking) _entries.clear();
}

void RoutineRunner::Tick(float dt) {
    if (_entries.empty()) return;  // most frames run no routine
    ++_ticking;
    const size_t n = _entries.size();  // routines started meanwhile wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.routine) continue;
        if (e.wait.kind == RoutineWait::Kind::Seconds) {
            // With a wait of 0.5 and dt 0.2, waited goes 0.2, 0.4, 0.6 and the third tick resumes
            // the routine. Step then restarts from 0, so the extra 0.1 is not carried over.
            e.waited += dt;
            if (e.waited < e.wait.seconds) continue;
        }
        // Step through a copy of the pointer: the routine may start others, which moves _entries.
        Entry current{std::move(e.routine), e.wait, e.waited};
        bool more = Step(current);
        if (more) _entries[i] = std::move(current);
    }
    --_ticking;
    if (!_ticking) std::erase_if(_entries, [](const Entry& x) { return !x.routine; });
}

// Emptied entries are left out.
size_t RoutineRunner::running() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.routine != nullptr; }));
}

}  // namespace engine
