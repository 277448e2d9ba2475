#pragma once

#include <string_view>

// A stick's colour: it decides the physics layer, the sorting layer and the theme colours.
enum class ColorType : int {
    LightBlue = 0,
    Pink = 1,
    Blue = 2,
    LightPurple = 3,
    LightGreen = 4,
    Red = 5,
    Purple = 6,
    Orange = 7,
    Green = 8,
    Yellow = 9,
    ScrewHole = 10,
    Gold = 11,
};

inline constexpr int kColorTypeCount = 12;
// The ten colours a normal stick can have.
inline constexpr int kStickColorCount = 10;

// The enumerator's name ("LightBlue"); empty for a value outside the enumeration.
std::string_view ColorTypeName(ColorType colorType);
