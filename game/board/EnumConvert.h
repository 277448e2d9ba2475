#pragma once
// Colour to layer lookups for code that recolours a stick at run time.

#include "game/board/ColorType.h"

class EnumConvert {
  public:
    // The physics layer of a colour's sticks. Throws std::out_of_range naming "colorType" for a
    // value outside the enumeration.
    static int ColorToLayer(ColorType colorType);
    // The id of the sorting layer named "<Colour>Layer" (ScrewHole gives "ScrewHoleLayer").
    static int ColorToSortingLayer(ColorType colorType);

    EnumConvert() = delete;
};
