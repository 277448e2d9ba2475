/*
 * Reads level descriptions from JSON, checks them, writes them back and works out where a stick's
 * slots and outline lie on the plate. LoadLevelDescription reads the file and hands it to
 * ParseLevelDescription, which checks the form of each member and ends with CheckLevelDescription
 * for the rules between holes, sticks and screws. The latter also stands alone, for levels built
 * in memory. The first broken rule stops the work with a DescriptionError that names the file, the
 * place and the reason. Holes are referred to by their index in the plate's list throughout, so
 * reordering that list would change the meaning of locked, screws and each stick's holes.
 */
#include "tools/levels/LevelDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "engine/core/TextFile.h"
#include "engine/geometry/StickShapes.h"
#include "tools/authoring/Placement2D.h"

namespace levels {

namespace {

// Never returns, so the code after a failed test can rely on what was tested, such as a shape
// pointer not being null.
[[noreturn]] void Refuse(const std::string& file, const std::string& where, const std::string& reason) {
    throw DescriptionError(file + ": " + where + ": " + reason);
}

std::string StickName(size_t i) {
    return "stick " + std::to_string(i);
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt((a - b).sqrMagnitude());
}

// A number that fits a float; anything else (1e300, say) is refused rather than converted.
bool FitsFloat(const engine::Json& j) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // Compared as a double, because converting an out-of-range value to float is undefined. The
    // lower bound is -max(), as min() is the smallest positive float.
    return v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max();
}

// Whole numbers only: 3.0 is stored as a floating-point number and refused.
bool FitsInt(const engine::Json& j, int64_t low, int64_t high) {
    if (!j.is_number_integer()) return false;
    // Compared without a sign, so that a value above the int64_t range cannot wrap round to a
    // negative one. low is not looked at here, so it must be 0 or less and high must not be
    // negative.
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(high);
    const int64_t v = j.get<int64_t>();
    return v >= low && v <= high;
}

engine::Vector2 ReadPoint(const engine::Json& j, const std::string& file, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !FitsFloat(j[0]) || !FitsFloat(j[1]))
        Refuse(file, where, "expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Ensures only a non-negative int. Whether the plate has such a hole is left to
// CheckLevelDescription, which knows the count.
int ReadIndex(const engine::Json& j, const std::string& file, const std::string& where) {
    if (!FitsInt(j, 0, std::numeric_limits<int>::max())) Refuse(file, where, "expected a hole number");
    return j.get<int>();
}

const engine::Json& Member(const engine::Json& j, const char* name, const std::string& file,
                           const std::string& where) {
    // Must come first, since operator[] on a const object has no defined result for a missing key.
    // The reference returned points into j and lives no longer than it does.
    if (!j.contains(name)) Refuse(file, where, std::string("missing \"") + name + "\"");
    return j[name];
}

}  // namespace

const std::vector<std::string>& StickColourNames() {
    static const std::vector<std::string> names{"LightBlue", "Pink",   "Blue",   "LightPurple", "LightGreen",
                                                "Red",       "Purple", "Orange", "Green",       "Yellow"};
    return names;
}

// Plate positions in the order of the shape's slots, so index k here matches index k of the
// stick's holes. An unknown shape gives an empty list, while a stick index out of range throws.
// The level's scale is not applied.
std::vector<engine::Vector2> LevelDescription::SlotPositions(size_t stick) const {
    const StickDescription& s = sticks.at(stick);
    const auto* shape = engine::geometry::StickShapes::Find(s.shape);
    std::vector<engine::Vector2> out;
    if (!shape) return out;
    const authoring::Placement2D placement{s.position, s.rotation};
    for (engine::Vector2 slot : shape->holeSlots) out.push_back(placement.LocalToWorld(slot));
    return out;
}

std::vector<engine::Vector2> LevelDescription::Outline(size_t stick) const {
    const StickDescription& s = sticks.at(stick);
    const auto* shape = engine::geometry::StickShapes::Find(s.shape);
    std::vector<engine::Vector2> out;
    if (!shape) return out;
    const authoring::Placement2D placement{s.position, s.rotation};
    for (engine::Vector2 p : shape->outline) out.push_back(placement.LocalToWorld(p));
    return out;
}

// The centroid of the outline's area; the stick's holes are not taken off. area adds up to twice
// the signed area and c to six times area times centroid, hence the division by 3 * area. For the
// unit square area is 2 and c is (3, 3), which gives (0.5, 0.5). The sign cancels, so either
// winding works.
engine::Vector2 LevelDescription::BalancePoint(size_t stick) const {
    const auto path = Outline(stick);
    float area = 0;
    engine::Vector2 c;
    for (size_t i = 0; i < path.size(); ++i) {
        const engine::Vector2 a = path[i], b = path[(i + 1) % path.size()];
        const float cross = engine::Vector2::Cross(a, b);
        area += cross;
        c += (a + b) * cross;
    }
    // An outline without area, as for an unknown shape, would divide by zero, so the stick's own
    // position stands in.
    return std::abs(area) > 1e-6f ? c / (3 * area) : sticks.at(stick).position;
}

bool LevelDescription::IsLocked(int hole) const {
    return std::find(locked.begin(), locked.end(), hole) != locked.end();
}

engine::Json LevelDescription::ToJson() const {
    // Rounds to four decimals as a double: a float 0.1 widened as it is would be written as
    // 0.10000000149.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; };
    engine::Json j = engine::Json::object();
    j["scale"] = scale;
    j["moveCount"] = moveCount;
    j["holes"] = engine::Json::array();
    for (engine::Vector2 h : holes) j["holes"].push_back({round(h.x), round(h.y)});
    j["locked"] = locked;
    j["sticks"] = engine::Json::array();
    for (const StickDescription& s : sticks) {
        engine::Json js = engine::Json::object();
        js["shape"] = s.shape;
        js["colour"] = s.colour;
        js["position"] = {round(s.position.x), round(s.position.y)};
        js["rotation"] = round(s.rotation);
        js["holes"] = engine::Json::array();
        // An empty slot is written as null to hold its place, as the list must be as long as the
        // shape's slots.
        for (const auto& h : s.holes) js["holes"].push_back(h ? engine::Json(*h) : engine::Json(nullptr));
        // Written only when set; the parser takes a missing goldItem as the default.
        if (s.goldItem) js["goldItem"] = true;
        j["sticks"].push_back(js);
    }
    j["screws"] = screws;
    return j;
}

// scale, moveCount, locked, rotation and goldItem may be left out and then keep their defaults;
// everything else is required. The screws may be an empty list, the holes and sticks may not. file
// is used in messages and kept in the level.
LevelDescription ParseLevelDescription(const engine::Json& json, const std::string& file) {
    LevelDescription level;
    level.file = file;
    if (!json.is_object()) Refuse(file, "level", "expected an object");
    if (json.contains("scale")) {
        // Tested after conversion, so a positive number too small for a float, such as 1e-50,
        // becomes 0 and is refused too.
        if (!FitsFloat(json["scale"]) || json["scale"].get<float>() <= 0)
            Refuse(file, "scale", "expected a positive number");
        level.scale = json["scale"].get<float>();
    }
    if (json.contains("moveCount")) {
        if (!FitsInt(json["moveCount"], 0, LevelDescription::kMaxMoveCount))
            Refuse(file, "moveCount",
                   "expected a whole number from 0 to " + std::to_string(LevelDescription::kMaxMoveCount));
        level.moveCount = json["moveCount"].get<int>();
    }
    const engine::Json& holes = Member(json, "holes", file, "level");
    if (!holes.is_array() || holes.empty()) Refuse(file, "holes", "expected a list of plate holes");
    for (size_t i = 0; i < holes.size(); ++i)
        level.holes.push_back(ReadPoint(holes[i], file, "hole " + std::to_string(i)));
    if (json.contains("locked")) {
        if (!json["locked"].is_array()) Refuse(file, "locked", "expected a list of holes");
        for (const engine::Json& h : json["locked"]) level.locked.push_back(ReadIndex(h, file, "locked"));
    }
    const engine::Json& sticks = Member(json, "sticks", file, "level");
    if (!sticks.is_array() || sticks.empty()) Refuse(file, "sticks", "expected a list of sticks");
    for (size_t i = 0; i < sticks.size(); ++i) {
        const engine::Json& js = sticks[i];
        const std::string where = StickName(i);
        if (!js.is_object()) Refuse(file, where, "expected an object");
        StickDescription s;
        const engine::Json& shape = Member(js, "shape", file, where);
        // Types are tested before each get because a mismatch there throws the JSON library's own
        // exception, which LoadLevelDescription does not catch around this function.
        if (!shape.is_string()) Refuse(file, where, "\"shape\" is not a name");
        s.shape = shape.get<std::string>();
        const engine::Json& colour = Member(js, "colour", file, where);
        if (!colour.is_string()) Refuse(file, where, "\"colour\" is not a name");
        s.colour = colour.get<std::string>();
        s.position = ReadPoint(Member(js, "position", file, where), file, where + ": position");
        if (js.contains("rotation")) {
            if (!FitsFloat(js["rotation"])) Refuse(file, where, "\"rotation\" is not a number");
            s.rotation = js["rotation"].get<float>();
        }
        const engine::Json& slots = Member(js, "holes", file, where);
        if (!slots.is_array()) Refuse(file, where, "\"holes\" is not a list");
        for (const engine::Json& h : slots) {
            if (h.is_null())
                s.holes.emplace_back();
            else
                s.holes.emplace_back(ReadIndex(h, file, where + ": holes"));
        }
        if (js.contains("goldItem")) {
            if (!js["goldItem"].is_boolean()) Refuse(file, where, "\"goldItem\" is not true or false");
            s.goldItem = js["goldItem"].get<bool>();
        }
        level.sticks.push_back(std::move(s));
    }
    const engine::Json& screws = Member(json, "screws", file, "level");
    if (!screws.is_array()) Refuse(file, "screws", "expected a list of holes");
    for (const engine::Json& h : screws) level.screws.push_back(ReadIndex(h, file, "screws"));
    CheckLevelDescription(level);
    return level;
}

// Checks the references and distances. It does not look at scale, moveCount or empty lists, which
// are tested only while parsing.
void CheckLevelDescription(const LevelDescription& level) {
    const std::string& file = level.file;
    const int holeCount = static_cast<int>(level.holes.size());
    for (int h : level.locked)
        if (h < 0 || h >= holeCount)
            Refuse(file, "locked", "hole " + std::to_string(h) + " is not on the plate");

    for (size_t i = 0; i < level.sticks.size(); ++i) {
        const StickDescription& s = level.sticks[i];
        const std::string where = StickName(i);
        // The shape comes first: for an unknown one SlotPositions is empty and the slot checks
        // below would pass over the stick.
        const auto* shape = engine::geometry::StickShapes::Find(s.shape);
        if (!shape) Refuse(file, where, "unknown shape \"" + s.shape + "\"");
        const auto& colours = StickColourNames();
        if (std::find(colours.begin(), colours.end(), s.colour) == colours.end())
            Refuse(file, where, "unknown colour \"" + s.colour + "\"");
        // Sticks of one colour share a depth of the board and would knock into each other.
        for (size_t j = 0; j < i; ++j)
            if (level.sticks[j].colour == s.colour)
                Refuse(file, where, "colour " + s.colour + " is already stick " + std::to_string(j) + "'s");
        // The loop below indexes s.holes by slot number, so the two lengths must agree before it
        // runs.
        if (s.holes.size() != shape->holeSlots.size())
            Refuse(file, where,
                   "a " + s.shape + " has " + std::to_string(shape->holeSlots.size()) +
                       " holes, the description lists " + std::to_string(s.holes.size()));
        const auto slots = level.SlotPositions(i);
        for (size_t k = 0; k < slots.size(); ++k) {
            // Every plate hole within snapping reach of a slot must be named, and only those.
            int nearest = -1;
            float nearestDistance = 0;
            for (int h = 0; h < holeCount; ++h) {
                const float d = Distance(slots[k], level.holes[h]);
                if (nearest < 0 || d < nearestDistance) {
                    nearest = h;
                    nearestDistance = d;
                }
            }
            const std::string hole = "hole " + std::to_string(k);
            if (s.holes[k]) {
                const int h = *s.holes[k];
                if (h < 0 || h >= holeCount)
                    Refuse(file, where,
                           hole + " sits on plate hole " + std::to_string(h) +
                               ", which the plate does not have");
                const float d = Distance(slots[k], level.holes[h]);
                // A distance of exactly kSnapDistance is out of reach here and in the branch for
                // empty slots, so the two never disagree about a hole.
                if (d >= kSnapDistance) {
                    std::ostringstream reason;
                    reason << hole << " sits on no plate hole (plate hole " << h << " is " << d << " away)";
                    Refuse(file, where, reason.str());
                }
            } else if (nearest >= 0 && nearestDistance < kSnapDistance) {
                Refuse(file, where,
                       hole + " lies on plate hole " + std::to_string(nearest) + " but names none");
            }
        }
    }

    std::vector<int> seen;
    for (size_t n = 0; n < level.screws.size(); ++n) {
        const int h = level.screws[n];
        const std::string where = "screw " + std::to_string(n);
        if (h < 0 || h >= holeCount)
            Refuse(file, where, "on hole " + std::to_string(h) + ", which the plate does not have");
        // IsLocked comes after the range test, so a bad number is reported as missing from the
        // plate.
        if (level.IsLocked(h)) Refuse(file, where, "on locked hole " + std::to_string(h));
        for (int other : seen) {
            // Tested before the distance, which would be 0 for the same hole and give the less
            // exact message.
            if (other == h) Refuse(file, where, "overlaps another screw on hole " + std::to_string(h));
            // Heads that just touch, at exactly two radii, are allowed. Each pair is compared
            // once, as seen holds only the earlier screws.
            if (Distance(level.holes[other], level.holes[h]) < 2 * kScrewRadius)
                Refuse(
                    file, where,
                    "on hole " + std::to_string(h) + " overlaps the screw on hole " + std::to_string(other));
        }
        seen.push_back(h);
    }
}

// Failures to read and to parse both become DescriptionError, so a caller has one type to catch.
// ParseLevelDescription stays outside the try because its refusals already have that type.
LevelDescription LoadLevelDescription(const std::string& path) {
    engine::Json json;
    try {
        json = engine::Json::parse(engine::ReadTextFile(path, engine::kContentFileLimit));
    } catch (const engine::TextFileError& e) {
        throw DescriptionError(e.what());
    } catch (const engine::Json::exception& e) {
        throw DescriptionError(path + ": not JSON (" + e.what() + ")");
    }
    return ParseLevelDescription(json, path);
}

}  // namespace levels
