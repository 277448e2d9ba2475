/*
 * Turns an ease value into text by using its number as a position in a name table, so the table
 * must follow the enumeration's order exactly.
 */
#include "framework/tween/Ease.h"

#include <array>

namespace Zelvo::Ecs::Tween {

std::string EaseName(Ease ease) {
    // A new member needs both its name here and a larger kEaseCount; a missing name would leave a
    // null pointer, which std::string cannot be built from.
    static constexpr std::array<const char*, kEaseCount> kNames = {
        "EaseInQuad",      "EaseOutQuad",      "EaseInOutQuad", "EaseInCubic",    "EaseOutCubic",
        "EaseInOutCubic",  "EaseInQuart",      "EaseOutQuart",  "EaseInOutQuart", "EaseInQuint",
        "EaseOutQuint",    "EaseInOutQuint",   "EaseInSine",    "EaseOutSine",    "EaseInOutSine",
        "EaseInExpo",      "EaseOutExpo",      "EaseInOutExpo", "EaseInCirc",     "EaseOutCirc",
        "EaseInOutCirc",   "Linear",           "Spring",        "EaseInBounce",   "EaseOutBounce",
        "EaseInOutBounce", "EaseInBack",       "EaseOutBack",   "EaseInOutBack",  "EaseInElastic",
        "EaseOutElastic",  "EaseInOutElastic", "Step"};
    const auto index = static_cast<int32_t>(ease);
    // Tested before indexing, so 33 comes back as "33" instead of reading past the table.
    if (index < 0 || index >= kEaseCount) return std::to_string(index);
    return kNames[static_cast<size_t>(index)];
}

}  // namespace Zelvo::Ecs::Tween
