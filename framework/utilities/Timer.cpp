/*
 * Adds up elapsed time towards a duration, offers it as a fraction and fires the completion
 * handlers once per run.
 */
#include "framework/utilities/Timer.h"

#include <algorithm>
#include <charconv>

namespace Zelvo {

// A zero duration gives 0/0 here until the first update; callers never ask before it.
float Timer::NormalizedTime() const {
    return std::min(_timer / _duration, 1.0f);
}

float Timer::NormalizedTimePingPong() const {
    float x = NormalizedTime();
    return (x < 0.5f ? x : 1.0f - x) * 2.0f;
}

bool Timer::Update(float deltaTime) {
    _timer += deltaTime;
    if (_timer < _duration) return false;
    _timer = _duration;
    if (!_firstCompleteFlag) {
        // Set before the handlers run, so a handler that calls Update does not fire them again,
        // and one that calls Restart keeps its cleared flag.
        _firstCompleteFlag = true;
        if (!CompletedEvent.empty()) CompletedEvent.Invoke();
    }
    return true;
}

std::string Timer::ToString() const {
    auto shortest = [](float f) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, f);
        return std::string(buf, r.ptr);
    };
    return shortest(_timer) + "/" + shortest(_duration);
}

}  // namespace Zelvo
