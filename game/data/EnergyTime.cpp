/*
 * Converts between a time point and local calendar text in whole seconds, so fractions are lost
 * and the meaning of a text depends on the device's time zone.
 */
#include "game/data/EnergyTime.h"

#include <cstdio>
#include <ctime>

namespace Zelvo::EnergyTime {

std::string Format(engine::WallClock::TimePoint at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

std::optional<engine::WallClock::TimePoint> Parse(const std::string& text) {
    std::tm t{};
    char tail = 0;
    // Anything after the seconds fills tail and makes the count 7, so trailing text is refused
    // just like missing fields.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &t.tm_mon, &t.tm_mday, &t.tm_year, &t.tm_hour,
                    &t.tm_min, &t.tm_sec, &tail) != 6)
        return std::nullopt;
    if (t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_year < 1970 ||
        t.tm_year > 9999 || t.tm_hour < 0 || t.tm_hour > 23 || t.tm_min < 0 || t.tm_min > 59 ||
        t.tm_sec < 0 || t.tm_sec > 59)
        return std::nullopt;
    // The tm fields count years from 1900 and months from 0: 06/15/2024 becomes 124 and 5.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applied on that date.
    t.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&t);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace Zelvo::EnergyTime
