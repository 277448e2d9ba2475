/*
 * Finds the nearest plate hole by one pass over squared distances; both snappers build on that and
 * differ in what they do when no hole is there or near enough.
 */
#include "tools/authoring/Snapping.h"

#include <cmath>

namespace authoring {

std::optional<size_t> NearestScrewHole(engine::Vector2 p, std::span<const engine::Vector2> screwHoles) {
    std::optional<size_t> best;
    float bestDistance = 0;
    for (size_t i = 0; i < screwHoles.size(); ++i) {
        const float d = (screwHoles[i] - p).sqrMagnitude();
        // The strict comparison keeps the lower index when two holes are equally near.
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

engine::Vector3 ScrewEditor::Snap(engine::Vector3 screw, std::span<const engine::Vector2> screwHoles) {
    const auto nearest = NearestScrewHole({screw.x, screw.y}, screwHoles);
    if (!nearest) return {0, 0, screw.z};
    return {screwHoles[*nearest].x, screwHoles[*nearest].y, screw.z};
}

engine::Vector3 HoleInStickSnap::Snap(engine::Vector3 hole, std::span<const engine::Vector2> screwHoles,
                                      float snapDistance) {
    const auto nearest = NearestScrewHole({hole.x, hole.y}, screwHoles);
    if (!nearest) return hole;
    const engine::Vector2 target = screwHoles[*nearest];
    // A hole exactly snapDistance away stays put: with 0.15, one that is 0.14 off moves and one
    // that is 0.2 off does not.
    if (std::sqrt((target - engine::Vector2{hole.x, hole.y}).sqrMagnitude()) >= snapDistance) return hole;
    return {target.x, target.y, hole.z};
}

}  // namespace authoring
