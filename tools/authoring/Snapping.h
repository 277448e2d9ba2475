#pragma once
// Snapping of screws and stick holes onto the plate's screw holes while a level is laid out.

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace authoring {

// Index of the plate hole nearest to `p` in the plane; the first one on ties; none for no holes.
std::optional<size_t> NearestScrewHole(engine::Vector2 p, std::span<const engine::Vector2> screwHoles);

struct ScrewEditor {
    // A screw goes onto the nearest plate hole, keeping its z; with no hole at all, onto (0, 0).
    static engine::Vector3 Snap(engine::Vector3 screw, std::span<const engine::Vector2> screwHoles);
};

struct HoleInStickSnap {
    static constexpr float kDefaultSnapDistance = 0.15f;
    // A stick hole moves onto the nearest plate hole (keeping its z) only when nearer than
    // snapDistance; otherwise it stays.
    static engine::Vector3 Snap(engine::Vector3 hole, std::span<const engine::Vector2> screwHoles,
                                float snapDistance = kDefaultSnapDistance);
};

}  // namespace authoring
