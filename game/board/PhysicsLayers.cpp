/*
 * Copies layer indices from the engine's name table into static integers that other code can read
 * without a lookup. The layer names have to be in place before Fill runs, and a later change to
 * them is not seen until Fill runs again.
 */
#include "game/board/PhysicsLayers.h"

#include "engine/physics/Layers.h"

void PhysicsLayers::Fill() {
    using engine::physics::LayerNames;
    DefaultLayer = LayerNames::NameToLayer("Default");
    TransparentFXLayer = LayerNames::NameToLayer("TransparentFX");
    // The engine's name contains a space, which the lookup string has to keep.
    IgnoreRaycastLayer = LayerNames::NameToLayer("Ignore Raycast");
    WaterLayer = LayerNames::NameToLayer("Water");
    UILayer = LayerNames::NameToLayer("UI");
    PostProcessingLayer = LayerNames::NameToLayer("PostProcessing");
    // The colour layers' own names already end in "Layer", so their members carry the word twice.
    GreenLayerLayer = LayerNames::NameToLayer("GreenLayer");
    BlueLayerLayer = LayerNames::NameToLayer("BlueLayer");
    PurpleLayerLayer = LayerNames::NameToLayer("PurpleLayer");
    LightBlueLayerLayer = LayerNames::NameToLayer("LightBlueLayer");
    OrangeLayerLayer = LayerNames::NameToLayer("OrangeLayer");
    RedLayerLayer = LayerNames::NameToLayer("RedLayer");
    PinkLayerLayer = LayerNames::NameToLayer("PinkLayer");
    LightPurpleLayerLayer = LayerNames::NameToLayer("LightPurpleLayer");
    LightGreenLayerLayer = LayerNames::NameToLayer("LightGreenLayer");
    YellowLayerLayer = LayerNames::NameToLayer("YellowLayer");
    GoldLayerLayer = LayerNames::NameToLayer("GoldLayer");
    ScrewHoleLayer = LayerNames::NameToLayer("ScrewHole");
    ScrewHoleTriggerLayer = LayerNames::NameToLayer("ScrewHoleTrigger");
    StickHoleLayer = LayerNames::NameToLayer("StickHole");
    LevelEndCheckerLayer = LayerNames::NameToLayer("LevelEndChecker");
    MintLayerLayer = LayerNames::NameToLayer("MintLayer");
}
