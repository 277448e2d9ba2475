#pragma once

// The shape family of a themed board object; themes pick sprites by it. Stored as its integer.
enum class ObjectType : int {
    Circle = 0,
    ScrewHole = 1,
    ThinRectangle = 2,
    NormalRectangle = 3,
    ThickRectangle = 4,
    FiveRectangle = 5,
    Flower = 6,
    Heart = 7,
    L = 8,
    BoldL = 9,
    M = 10,
    Plus = 11,
    S = 12,
    BigSquare = 13,
    Triangle = 14,
    NineRectangle = 15,
    SevenRectangle = 16,
};
