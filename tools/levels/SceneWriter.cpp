/*
 * Turns a level description into the scene's JSON: one Board object whose children are the plate,
 * holes, sticks and screws, with the level end checker beside it. BuildLevelScene places the plain
 * prefabs through Instance, while Stick also works out each stick's collider and the overrides
 * that differ from its prefab. Coordinates from the description go through Round on their way out.
 * Shape names and hole numbers are used unchecked, so the description must be valid beforehand.
 */
#include "tools/levels/SceneWriter.h"

#include <cmath>

#include "engine/geometry/StickShapes.h"
#include "tools/authoring/CircleEditor.h"
#include "tools/authoring/Snapping.h"
#include "tools/authoring/StickEditor.h"

namespace levels {

namespace {

// Rounds to four decimals in double: 0.1f widened as it is would be written as 0.10000000149, and
// here it becomes 0.1.
double Round(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

engine::Json Point3(float x, float y, float z = 0) {
    return engine::Json::array({Round(x), Round(y), Round(z)});
}

engine::Json Path(const std::vector<engine::Vector2>& path) {
    engine::Json out = engine::Json::array();
    for (engine::Vector2 p : path) out.push_back({Round(p.x), Round(p.y)});
    return out;
}

engine::Json Instance(const std::string& prefab, const std::string& name, engine::Vector2 p,
                      float rotation = 0) {
    engine::Json j = engine::Json::object();
    j["prefab"] = prefab;
    j["name"] = name;
    j["transform"] = {{"position", Point3(p.x, p.y)}};
    if (rotation != 0) j["transform"]["rotation"] = Point3(0, 0, rotation);
    return j;
}

// The stick is instanced from the prefab for its shape and colour, then its holes are placed in
// world space and cut into the collider. With snapHoles off they stay exactly where SlotPositions
// puts them.
engine::Json Stick(const LevelDescription& level, size_t i, bool snapHoles) {
    const StickDescription& s = level.sticks[i];
    const auto& shape = *engine::geometry::StickShapes::Find(s.shape);
    engine::Json j =
        Instance("sticks/" + s.shape + "_" + s.colour, "Stick " + std::to_string(i), s.position, s.rotation);
    authoring::StickEditor editor;
    editor.placement = {s.position, s.rotation};
    // The outline goes in before the holes that are cut from it.
    editor.polygonCollider2D.push_back(shape.outline);
    engine::Json overrides = engine::Json::array();
    const auto slots = level.SlotPositions(i);
    // A shape too narrow for the usual hole gets its own smaller one: a limit of 0.1 wins over
    // 0.13.
    const float radius = std::min(kStickHoleRadius, shape.maxHoleRadius);
    const auto round = engine::geometry::HolePath({0, 0}, radius);
    for (size_t k = 0; k < slots.size(); ++k) {
        const engine::Vector3 snapped =
            snapHoles
                ? authoring::HoleInStickSnap::Snap({slots[k].x, slots[k].y, 0}, level.holes, kSnapDistance)
                : engine::Vector3{slots[k].x, slots[k].y, 0};
        // The hole sprite's outline around the snapped place, cut into the collider.
        authoring::CircleEditor hole;
        hole.spriteVertices = round;
        hole.spriteRenderer.position = {snapped.x, snapped.y};
        editor.PolygonColliderAdder(hole.GetBoundsArray());
        // Slots and snapping work in world space, but a child's position is relative to its stick,
        // so the place is converted back before the comparison.
        const engine::Vector2 local = editor.placement.WorldToLocal({snapped.x, snapped.y});
        // The limit is a squared distance, so a hole has to move more than 0.0001, the last
        // decimal Round keeps, to get an override. Float noise from the conversion there and back
        // stays below that.
        if ((local - shape.holeSlots[k]).sqrMagnitude() > 1e-8f)
            overrides.push_back({{"target", "Hole " + std::to_string(k)},
                                 {"transform", {{"position", Point3(local.x, local.y)}}}});
    }
    engine::Json paths = engine::Json::array();
    for (const auto& p : editor.polygonCollider2D) paths.push_back(Path(p));
    // Written for each stick, moved holes or not, so the collider follows the placements worked
    // out above.
    overrides.push_back({{"target", ""}, {"component", "PolygonCollider2D"}, {"fields", {{"paths", paths}}}});
    if (s.goldItem)
        overrides.push_back(
            {{"target", ""}, {"component", "StickProvider"}, {"fields", {{"isGoldItem", true}}}});
    j["overrides"] = overrides;
    return j;
}

}  // namespace

engine::Json BuildLevelScene(const LevelDescription& level, bool snapHoles) {
    engine::Json board = engine::Json::array();
    board.push_back({{"name", "Plate"},
                     {"transform", {{"position", Point3(0, 0, 0.5f)}}},
                     {"components",
                      {{{"type", "SpriteRenderer"},
                        {"fields",
                         {{"sprite", "plate"},
                          {"drawMode", 1},
                          {"size", {2 * kPlateHalfWidth, 2 * kPlateHalfHeight}},
                          {"sortingLayerName", "Background"}}}}}}});
    // Names carry the index from the description, so "Hole 3" in the scene is the hole that
    // screws, sticks and locks call 3.
    for (size_t h = 0; h < level.holes.size(); ++h) {
        engine::Json hole = Instance("screw_hole", "Hole " + std::to_string(h), level.holes[h]);
        if (level.IsLocked(static_cast<int>(h)))
            hole["components"] = {{{"type", "ScrewHoleLockProvider"}, {"fields", engine::Json::object()}}};
        board.push_back(hole);
    }
    for (size_t i = 0; i < level.sticks.size(); ++i) board.push_back(Stick(level, i, snapHoles));
    // The number in a screw's name is its place in the list, not its hole: with screws 4 and 7,
    // "Screw 0" sits on hole 4.
    for (size_t n = 0; n < level.screws.size(); ++n) {
        // The screw goes exactly onto its hole, as the screw editor would put it.
        const engine::Vector2 at = level.holes[level.screws[n]];
        const engine::Vector3 p = authoring::ScrewEditor::Snap({at.x, at.y, 0}, level.holes);
        board.push_back(Instance("screw", "Screw " + std::to_string(n), {p.x, p.y}));
    }
    engine::Json objects = engine::Json::array();
    // The scale is handed to a component on the board; the positions of the children stay in
    // unscaled board units.
    objects.push_back(
        {{"name", "Board"},
         {"components", {{{"type", "SceneScaleProvider"}, {"fields", {{"scale", level.scale}}}}}},
         {"children", board}});
    objects.push_back({{"prefab", "level_end_checker"}, {"name", "LevelEndChecker"}});
    return {{"objects", objects}};
}

}  // namespace levels
