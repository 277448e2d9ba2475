#pragma once
// The date and time of day the game reads (energy that recharges while the game is closed). It is the
// system clock unless a test replaces the source; a headless script can set it or move it, so clock
// changes a player makes can be played in the real game. One place to read it, so a recording of a
// run can capture what it returned.

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The clock moves at most 100 years either way from the source: further, a time in
    // nanoseconds no longer fits its counter.
    static constexpr int64_t kMostShiftSeconds = 100LL * 365 * 24 * 3600;

    // The source's time plus the shift set by Set or Shift.
    static TimePoint Now();
    // Moves the clock by a signed number of seconds (a player setting the phone's clock back or on).
    static void Shift(std::chrono::seconds by);
    // From now on Now() reads `at`, running on with the source from there.
    static void Set(TimePoint at);
    // A test's own source; null restores the system clock. Keeps the shift.
    static void SetSource(std::function<TimePoint()> source);
    // Sees every reading the game makes, after the shift, and answers what Now() returns: a recording
    // notes the readings, a replay answers the recorded ones. Null: none. Reset keeps it.
    static void SetReadingFilter(std::function<TimePoint(TimePoint)> filter);
    // The system clock, no shift.
    static void Reset();

    WallClock() = delete;

  private:
    static TimePoint SourceNow();
    static inline std::function<TimePoint()> s_source;
    static inline std::function<TimePoint(TimePoint)> s_filter;
    static inline TimePoint::duration s_shift{};
};

}  // namespace engine
