#pragma once
// A stage's board in a few lines of JSON, the form levels are authored and generated in:
//
//   { "scale": 1, "moveCount": 9,
//     "holes":  [[x, y], ...],                 plate holes, board units
//     "locked": [hole, ...],                   holes no screw can take until bought
//     "sticks": [ { "shape": "NormalRectangle", "colour": "Red", "position": [x, y], "rotation": 0,
//                   "holes": [plate hole or null, one per hole slot of the shape],
//                   "goldItem": false } ],
//     "screws": [hole, ...] }
//
// Loading checks the board as a whole and refuses it with the file, the stick and the reason.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/core/Math.h"

namespace levels {

// Board sizes the prefabs are built with.
inline constexpr float kScrewRadius = 0.1f;
inline constexpr float kStickHoleRadius = 0.13f;
inline constexpr float kHoleTriggerRadius = 0.06f;
inline constexpr float kSnapDistance = 0.15f;
inline constexpr float kPlateHalfWidth = 1.72f;
inline constexpr float kPlateHalfHeight = 2.65f;
inline constexpr float kPlateHoleDrawnRadius = 0.18f;  // the plate hole as the player sees it

// The ten stick colours, in the game's colour order.
const std::vector<std::string>& StickColourNames();

struct StickDescription {
    std::string shape;
    std::string colour;
    engine::Vector2 position;
    float rotation = 0;
    std::vector<std::optional<int>> holes;  // per hole slot: the plate hole under it
    bool goldItem = false;
};

struct LevelDescription {
    // A limit beyond this is a typo, not a level anyone could play through.
    static constexpr int kMaxMoveCount = 10000;

    std::string file;  // where it was read from, for messages
    float scale = 1;
    int moveCount = 0;
    std::vector<engine::Vector2> holes;
    std::vector<int> locked;
    std::vector<StickDescription> sticks;
    std::vector<int> screws;

    // World positions of a stick's hole slots.
    std::vector<engine::Vector2> SlotPositions(size_t stick) const;
    // The stick's outline in world space.
    std::vector<engine::Vector2> Outline(size_t stick) const;
    // Where a stick balances (the middle of its area), world space.
    engine::Vector2 BalancePoint(size_t stick) const;
    bool IsLocked(int hole) const;

    engine::Json ToJson() const;
};

class DescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads and checks; throws DescriptionError "FILE: stick N: reason" (or "FILE: member: reason").
LevelDescription ParseLevelDescription(const engine::Json& json, const std::string& file);
LevelDescription LoadLevelDescription(const std::string& path);
// The board checks alone (for descriptions made in memory); throws DescriptionError.
void CheckLevelDescription(const LevelDescription& level);

}  // namespace levels
