// Colours to physics and sorting layers, with the project's layer table installed.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/Layers.h"
#include "engine/render/SortingLayers.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/board/EnumConvert.h"
#include "game/board/PhysicsLayers.h"

namespace {

// Installs the project's layer table before each test, since the checks look layers up by name.
class EnumConvertTest : public ::testing::Test {
  protected:
    void SetUp() override { BoardPhysicsSettings::Install(); }
};

TEST_F(EnumConvertTest, EveryColourHasItsLayerAndTheHolesGoToStickHole) {
    using engine::physics::LayerNames;
    for (int c = 0; c < kColorTypeCount; ++c) {
        const auto colour = static_cast<ColorType>(c);
        // The physics layer is the colour's name plus "Layer", as in "GoldLayer"; ScrewHole is the
        // one exception. A new colour is covered by the loop and needs a layer that follows this
        // rule.
        const std::string expected =
            colour == ColorType::ScrewHole ? "StickHole" : std::string(ColorTypeName(colour)) + "Layer";
        EXPECT_EQ(LayerNames::LayerToName(EnumConvert::ColorToLayer(colour)), expected) << c;
    }
    // Sorting differs from physics here: ScrewHole is drawn on a layer of its own name, while its
    // physics layer is StickHole.
    EXPECT_EQ(EnumConvert::ColorToSortingLayer(ColorType::ScrewHole),
              engine::render::SortingLayers::NameToID("ScrewHoleLayer"));
    EXPECT_EQ(EnumConvert::ColorToSortingLayer(ColorType::Gold),
              engine::render::SortingLayers::NameToID("GoldLayer"));
    // Two failed lookups would also compare equal, so the check above means something only if the
    // id is not -1.
    EXPECT_NE(EnumConvert::ColorToSortingLayer(ColorType::Gold), -1);
    EXPECT_GE(PhysicsLayers::MintLayerLayer, 0) << "MintLayer exists though no colour maps to it";
}

TEST_F(EnumConvertTest, AValueOutsideTheColoursIsRefusedByName) {
    // One value below the colours and one above, so both bounds are tested.
    for (int bad : {-1, 12}) {
        try {
            EnumConvert::ColorToLayer(static_cast<ColorType>(bad));
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            // The message must name the offending argument, so the exception type alone is not
            // enough.
            EXPECT_NE(std::string(e.what()).find("colorType"), std::string::npos);
        }
    }
}

TEST_F(EnumConvertTest, TheMatrixHoldsWhatTheBoardReliesOn) {
    const engine::physics::CollisionMatrix m = BoardPhysicsSettings::Matrix();
    const int red = EnumConvert::ColorToLayer(ColorType::Red),
              blue = EnumConvert::ColorToLayer(ColorType::Blue);
    EXPECT_TRUE(m.Collides(PhysicsLayers::ScrewHoleLayer, red)) << "screws pin sticks";
    EXPECT_TRUE(m.Collides(PhysicsLayers::ScrewHoleTriggerLayer, red)) << "a stick covers a hole";
    // The hole trigger ignores screws and the holes in sticks, so neither can make a hole look
    // covered by a stick.
    EXPECT_FALSE(m.Collides(PhysicsLayers::ScrewHoleTriggerLayer, PhysicsLayers::ScrewHoleLayer));
    EXPECT_FALSE(m.Collides(PhysicsLayers::ScrewHoleTriggerLayer, PhysicsLayers::StickHoleLayer));
    EXPECT_TRUE(m.Collides(PhysicsLayers::LevelEndCheckerLayer, red));
    // The level-end checker has to meet sticks as well as their holes, which lie on a separate
    // layer.
    EXPECT_TRUE(m.Collides(PhysicsLayers::LevelEndCheckerLayer, PhysicsLayers::StickHoleLayer));
    EXPECT_TRUE(m.Collides(PhysicsLayers::LevelEndCheckerLayer, PhysicsLayers::GoldLayerLayer));
    EXPECT_TRUE(m.Collides(red, red));
    // Red and blue stand in for a pair of different colours: such sticks pass over each other,
    // while sticks of one colour collide.
    EXPECT_FALSE(m.Collides(red, blue)) << "sticks of two colours lie at two depths";
}

}  // namespace
