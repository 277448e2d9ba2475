/*
 * Answers the time as the source's reading plus a stored shift, then lets the filter replace the
 * result. Setting or moving the clock changes only the shift, so time keeps running with the
 * source.
 */
#include "engine/core/WallClock.h"

#include <algorithm>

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

namespace {
constexpr std::chrono::seconds kMostShift{WallClock::kMostShiftSeconds};
WallClock::TimePoint::duration Bounded(WallClock::TimePoint::duration shift) {
    return std::clamp<WallClock::TimePoint::duration>(shift, -kMostShift, kMostShift);
}
}  // namespace

void WallClock::Shift(std::chrono::seconds by) {
    // Both within bounds before they are added, so the sum fits.
    s_shift = Bounded(s_shift + std::clamp(by, -kMostShift, kMostShift));
}

// Measured from the raw source, not from Now(), so an earlier shift is replaced rather than added
// to. A target beyond the bound lands on the bound.
void WallClock::Set(TimePoint at) {
    s_shift = Bounded(at - SourceNow());
}

void WallClock::SetSource(std::function<TimePoint()> source) {
    s_source = std::move(source);
}

void WallClock::Reset() {
    s_source = nullptr;
    s_shift = {};
}

}  // namespace engine
