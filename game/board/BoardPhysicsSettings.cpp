/*
 * Install publishes the layer names and sorting layers, while Matrix and SortingLayerNames build
 * their results afresh from the same constants and colour order.
 */
#include "game/board/BoardPhysicsSettings.h"

#include <string>

#include "engine/render/SortingLayers.h"
#include "game/board/ColorType.h"
#include "game/board/PhysicsLayers.h"

using engine::physics::CollisionMatrix;
using engine::physics::LayerNames;

void BoardPhysicsSettings::Install() {
    LayerNames::SetName(kPostProcessing, "PostProcessing");
    // Colour 5, Red, becomes layer 9 + 5 = 14 with the name "RedLayer".
    for (int c = 0; c < kStickColorCount; ++c)
        LayerNames::SetName(kFirstStickColour + c,
                            std::string(ColorTypeName(static_cast<ColorType>(c))) + "Layer");
    LayerNames::SetName(kGold, "GoldLayer");
    LayerNames::SetName(kScrewHole, "ScrewHole");
    LayerNames::SetName(kScrewHoleTrigger, "ScrewHoleTrigger");
    LayerNames::SetName(kStickHole, "StickHole");
    LayerNames::SetName(kLevelEndChecker, "LevelEndChecker");
    LayerNames::SetName(kMint, "MintLayer");
    // Kept after the last SetName, so that filling sees every name.
    PhysicsLayers::Fill();
    engine::render::SortingLayers::Set(SortingLayerNames());
}

CollisionMatrix BoardPhysicsSettings::Matrix() {
    CollisionMatrix m;
    // Starts from no contacts at all; layers not named below, such as kMint, keep an empty mask.
    for (int a = 0; a < engine::physics::kLayerCount; ++a) m.SetMask(a, 0);
    auto stick = [&](int layer) {
        m.Set(layer, layer, true);
        m.Set(layer, kScrewHole, true);
        m.Set(layer, kScrewHoleTrigger, true);
        m.Set(layer, kLevelEndChecker, true);
    };
    for (int c = 0; c < kStickColorCount; ++c) stick(kFirstStickColour + c);
    stick(kGold);
    m.Set(kStickHole, kLevelEndChecker, true);
    return m;
}

// Position in the list is the draw order. Three names precede the colours, so Red, colour 5, lands
// at index 8.
std::vector<std::string> BoardPhysicsSettings::SortingLayerNames() {
    std::vector<std::string> names{"Background", "Default", "ScrewHoleLayer"};
    for (int c = 0; c < kStickColorCount; ++c)
        names.push_back(std::string(ColorTypeName(static_cast<ColorType>(c))) + "Layer");
    names.push_back("GoldLayer");
    names.push_back("Screw");
    names.push_back("UI");
    return names;
}
