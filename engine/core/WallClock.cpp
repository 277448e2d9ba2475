#include "engine/core/WallClock.h"

namespace engine {

WallClock::TimePoint WallClock::SourceNow() {
    return s_source ? s_source() : std::chrono::system_clock::now();
}

WallClock::TimePoint WallClock::Now() {
    const TimePoint reading = SourceNow() + s_shift;
    return s_filter ? s_filter(reading) : reading;
}

void WallClock::SetReadingFilter(std::function<TimePoint(TimePoint)> filter) {
    s_filter = std::move(filter);
}

void WallClock::Shift(std::chrono::seconds by) {
    s_shift += by;
}

void WallClock::Set(TimePoint at) {
    s_shift = at - SourceNow();
}

void WallClock::SetSource(std::function<TimePoint()> source) {
    s_source = std::move(source);
}

void WallClock::Reset() {
    s_source = nullptr;
    s_shift = {};
}

}  // namespace engine
