#pragma once
// Turns a level description into a level scene: plate holes, sticks and screws as prefab
// instances, each stick's holes snapped onto the plate holes under them and its collider cut again
// around the snapped holes, the level-end checker below the board.

#include "engine/core/JsonVisit.h"
#include "tools/levels/LevelDescription.h"

namespace levels {

// `snapHoles` false leaves every stick hole where its stick puts it (a stick moved off its place
// keeps its holes with it, as the validator's nudges want).
engine::Json BuildLevelScene(const LevelDescription& level, bool snapHoles = true);

}  // namespace levels
