#pragma once
// The project's physics and sorting layers: which index carries which name, which layers collide,
// and the draw order of the sorting layers. The one place the board's collision rules live.
//
// Layers: 8 PostProcessing, 9..18 the ten stick colours, 19 GoldLayer, 20 ScrewHole (the screws),
// 21 ScrewHoleTrigger (the plate holes' triggers), 22 StickHole (the holes cut into sticks),
// 23 LevelEndChecker, 24 MintLayer.
//
// Collision matrix (everything else collides with nothing):
//
// | layer            | collides with                                                    |
// |------------------|------------------------------------------------------------------|
// | a stick colour   | its own colour, ScrewHole, ScrewHoleTrigger, LevelEndChecker     |
// | GoldLayer        | the same as a stick colour                                       |
// | ScrewHole        | every stick colour and GoldLayer: the screws pin the sticks      |
// | ScrewHoleTrigger | every stick colour and GoldLayer; not the screws, not StickHole, |
// |                  | so a seated screw and the hole around it never cover a hole      |
// | StickHole        | LevelEndChecker only: counted and removed with its stick         |
// | LevelEndChecker  | every stick colour, GoldLayer, StickHole                         |
//
// Sticks of different colours lie at different depths of the board and pass over one another;
// sticks of one colour share a depth and collide. A flying screw has its collider switched off
// (ScrewMovementSystem), so it meets nothing on its way.

#include <string>
#include <vector>

#include "engine/physics/Layers.h"

class BoardPhysicsSettings {
  public:
    static constexpr int kPostProcessing = 8;
    static constexpr int kFirstStickColour = 9;  // LightBlue .. Yellow in ColorType order
    static constexpr int kGold = 19;
    static constexpr int kScrewHole = 20;
    static constexpr int kScrewHoleTrigger = 21;
    static constexpr int kStickHole = 22;
    static constexpr int kLevelEndChecker = 23;
    static constexpr int kMint = 24;

    // Names the layers, fills PhysicsLayers and sets the sorting layers. Once per run, before any
    // scene is read.
    static void Install();
    static engine::physics::CollisionMatrix Matrix();
    // Back to front.
    static std::vector<std::string> SortingLayerNames();

    BoardPhysicsSettings() = delete;
};
