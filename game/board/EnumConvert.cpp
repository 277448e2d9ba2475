/*
 * Maps a stick colour to its name, physics layer or sorting layer. The names also serve as the
 * stems of layer names, so they must stay in step with those that BoardPhysicsSettings installs.
 */
#include "game/board/EnumConvert.h"

#include <stdexcept>
#include <string>

#include "engine/render/SortingLayers.h"
#include "game/board/PhysicsLayers.h"

// The views point at string literals, so they stay valid for the whole run.
std::string_view ColorTypeName(ColorType colorType) {
    switch (colorType) {
        case ColorType::LightBlue:
            return "LightBlue";
        case ColorType::Pink:
            return "Pink";
        case ColorType::Blue:
            return "Blue";
        case ColorType::LightPurple:
            return "LightPurple";
        case ColorType::LightGreen:
            return "LightGreen";
        case ColorType::Red:
            return "Red";
        case ColorType::Purple:
            return "Purple";
        case ColorType::Orange:
            return "Orange";
        case ColorType::Green:
            return "Green";
        case ColorType::Yellow:
            return "Yellow";
        case ColorType::ScrewHole:
            return "ScrewHole";
        case ColorType::Gold:
            return "Gold";
    }
    // Reached only by a number cast to ColorType that matches no enumerator.
    return {};
}

// The results are read from PhysicsLayers, so BoardPhysicsSettings::Install must have filled it
// first.
int EnumConvert::ColorToLayer(ColorType colorType) {
    switch (colorType) {
        case ColorType::LightBlue:
            return PhysicsLayers::LightBlueLayerLayer;
        case ColorType::Pink:
            return PhysicsLayers::PinkLayerLayer;
        case ColorType::Blue:
            return PhysicsLayers::BlueLayerLayer;
        case ColorType::LightPurple:
            return PhysicsLayers::LightPurpleLayerLayer;
        case ColorType::LightGreen:
            return PhysicsLayers::LightGreenLayerLayer;
        case ColorType::Red:
            return PhysicsLayers::RedLayerLayer;
        case ColorType::Purple:
            return PhysicsLayers::PurpleLayerLayer;
        case ColorType::Orange:
            return PhysicsLayers::OrangeLayerLayer;
        case ColorType::Green:
            return PhysicsLayers::GreenLayerLayer;
        case ColorType::Yellow:
            return PhysicsLayers::YellowLayerLayer;
        // The holes cut into sticks, not the plate's holes.
        case ColorType::ScrewHole:
            return PhysicsLayers::StickHoleLayer;
        case ColorType::Gold:
            return PhysicsLayers::GoldLayerLayer;
    }
    // A bad value throws here, whereas ColorTypeName answers it with an empty name.
    throw std::out_of_range("colorType: " + std::to_string(static_cast<int>(colorType)) +
                            " is not a ColorType");
}

// Red looks up "RedLayer". ScrewHole looks up "ScrewHoleLayer", the sorting layer listed before
// the colours, although ColorToLayer sends the same value to the stick-hole physics layer.
int EnumConvert::ColorToSortingLayer(ColorType colorType) {
    const std::string name = std::string(ColorTypeName(colorType)) + "Layer";
    return engine::render::SortingLayers::NameToID(name);
}
