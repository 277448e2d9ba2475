/*
 * Checks the starting layout for spots that a player could misread and returns a line of text for
 * each. The first pass takes the plate holes that no stick hole is assigned to and measures each
 * against each stick, as either covered by it or free of it. The second pass compares the empty
 * holes of different sticks with each other. Hole numbers are used as indices unchecked, so the
 * level must be valid already.
 */
#include "tools/levels/Readability.h"

#include <cmath>
#include <cstdio>

#include "engine/geometry/Polygon.h"

namespace levels {

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt((a - b).sqrMagnitude());
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::vector<std::string> ReadabilityProblems(const LevelDescription& level) {
    std::vector<std::string> problems;
    std::vector<bool> underStickHole(level.holes.size(), false);
    for (const StickDescription& s : level.sticks)
        for (const auto& h : s.holes)
            if (h) underStickHole[*h] = true;

    // These come to 0.23 for a free hole and 0.11 for a covered one, both measured from the plate
    // hole's centre.
    const float freeReach = kPlateHoleDrawnRadius + kReadableMargin;
    const float coveredDepth = kHoleTriggerRadius + kReadableMargin;
    for (size_t h = 0; h < level.holes.size(); ++h) {
        if (underStickHole[h]) continue;
        const engine::Vector2 p = level.holes[h];
        for (size_t i = 0; i < level.sticks.size(); ++i) {
            const auto outline = level.Outline(i);
            const float toOutline = engine::geometry::DistanceToEdges(outline, p);
            float inSlot = -1;  // how far inside an empty stick hole, when it is in one
            for (engine::Vector2 slot : level.SlotPositions(i))
                if (Distance(slot, p) < kStickHoleRadius) inSlot = kStickHoleRadius - Distance(slot, p);
            const bool insideOutline = engine::geometry::ContainsPoint(outline, p);
            const std::string where = "hole " + std::to_string(h) + " and stick " + std::to_string(i) + " (" +
                                      level.sticks[i].shape + "): ";
            // Under solid material, the nearest edge may be the outline or the rim of a stick
            // hole, so the smallest distance counts. A centre 0.3 from the outline and 0.2 from a
            // slot's centre is 0.2 - 0.13 = 0.07 deep, which is less than 0.11 and gets reported.
            if (insideOutline && inSlot < 0) {
                float depth = toOutline;
                for (engine::Vector2 slot : level.SlotPositions(i))
                    depth = std::min(depth, Distance(slot, p) - kStickHoleRadius);
                if (depth < coveredDepth)
                    problems.push_back(where + "the hole is under the stick's edge (" + Number(depth) +
                                       " inside, clearly covered needs " + Number(coveredDepth) + ")");
            } else {
                // Inside a stick hole the gap is at most its radius, 0.13, which is below 0.23, so
                // a plate hole showing through one is reported even when centred.
                const float clear = insideOutline ? inSlot : toOutline;
                if (clear < freeReach)
                    problems.push_back(where + "the hole is half under the stick's edge (" + Number(clear) +
                                       " from it, clearly free needs " + Number(freeReach) + ")");
            }
        }
    }

    // Two radii plus the margin, 0.31 between centres: holes that nearly touch are reported too.
    const float apart = 2 * kStickHoleRadius + kReadableMargin;
    for (size_t i = 0; i < level.sticks.size(); ++i)
        for (size_t j = i + 1; j < level.sticks.size(); ++j) {
            const auto a = level.SlotPositions(i), b = level.SlotPositions(j);
            for (size_t k = 0; k < a.size(); ++k)
                for (size_t l = 0; l < b.size(); ++l) {
                    // A slot with a plate hole assigned is meant to line up with others there, so
                    // only pairs with both slots empty count.
                    if (level.sticks[i].holes[k] || level.sticks[j].holes[l]) continue;
                    if (Distance(a[k], b[l]) < apart)
                        problems.push_back("stick " + std::to_string(i) + " hole " + std::to_string(k) +
                                           " and stick " + std::to_string(j) + " hole " + std::to_string(l) +
                                           ": two empty stick holes over each other read as a plate hole");
                }
        }
    return problems;
}

}  // namespace levels
