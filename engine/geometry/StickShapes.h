#pragma once
// The outlines of every stick shape and the places where a level may cut screw holes into them.
// Physics, the sprite factory and the level tools all read this one table.
//
// Units are local: a level at scale 1 is 3.6 wide and 6.4 high. Outlines are counter-clockwise
// and centred on the object's origin. Shapes are keyed by the game's ObjectType value and name.

#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry/Polygon.h"

namespace engine::geometry {

// Thinnest rim of material left between a hole and the outline or a neighbouring hole.
inline constexpr float kMinHoleRim = 0.02f;
inline constexpr int kDefaultHoleSegments = 10;

struct StickShape {
    int objectType = 0;
    std::string_view name;
    Path outline;
    std::vector<Vector2> holeSlots;
    // Largest hole radius that leaves kMinHoleRim of material around any single slot.
    float maxHoleRadius = 0;
};

class StickShapes {
  public:
    static std::span<const StickShape> All();
    static const StickShape* Find(int objectType);
    static const StickShape* Find(std::string_view name);
    // Throws GeometryError for a value that names no stick shape (ScrewHole included).
    static const StickShape& Get(int objectType);
};

// A round hole as a path for a polygon collider.
Path HolePath(Vector2 centre, float radius, int segments = kDefaultHoleSegments);

// True when a hole of this radius at `slot` keeps a rim to every hole already in `taken`.
bool HoleFits(Vector2 slot, float radius, std::span<const Vector2> taken);

}  // namespace engine::geometry
