#pragma once
// The saved time of the last energy point: local date and time as "MM/dd/yyyy HH:mm:ss"
// (06/15/2024 14:05:09), the form older records hold.

#include <optional>
#include <string>

#include "engine/core/WallClock.h"

namespace Zelvo::EnergyTime {

std::string Format(engine::WallClock::TimePoint at);
// Nothing for a text that is not such a time (empty, garbled, a month 13).
std::optional<engine::WallClock::TimePoint> Parse(const std::string& text);

}  // namespace Zelvo::EnergyTime
