/*
 * Reads levels.json into a LevelSet and writes a set back under the same member names.
 * LoadLevelSet parses the file and hands members one at a time to Read, which keeps the default of
 * a missing one and refuses a value of the wrong type or range. Stage names also pass
 * CheckStageName before their entry joins the set. Complaints about content go through Refuse, so
 * they name the file, the entry and the reason. SaveLevelSet writes what ToJson returns to the
 * folder that the set was loaded from.
 */
#include "tools/levels/LevelSet.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <type_traits>

#include "engine/core/TextFile.h"

namespace levels {

namespace {

// Marked noreturn because callers carry on as if the check had passed. A message comes out as
// "FILE: level 3: no stages".
[[noreturn]] void Refuse(const std::string& file, const std::string& where, const std::string& reason) {
    throw DescriptionError(file + ": " + where + ": " + reason);
}

// A missing member leaves value untouched, so the initialisers in the entry structs serve as the
// defaults: without "extraMove" a normal level keeps 5 and a boss keeps 0. A member that must be
// present needs its own check after the call.
template <class T>
void Read(const engine::Json& j, const char* name, T& value, const std::string& file,
          const std::string& where) {
    if (!j.contains(name)) return;
    const engine::Json& member = j[name];
    // bool counts as an integral type, so it is excluded here and left to get below. Unsigned
    // values are compared as uint64_t, because one above the int64_t maximum would turn negative
    // in the signed comparison. For an int, 2147483648 is refused.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // get<int> would wrap a large number into some other value.
        const bool fits =
            member.is_number_integer() &&
            (member.is_number_unsigned()
                 ? member.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                 : member.get<int64_t>() >= std::numeric_limits<T>::min() &&
                       member.get<int64_t>() <= std::numeric_limits<T>::max());
        if (!fits) Refuse(file, where, std::string("\"") + name + "\" is not a whole number in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        // The comparison is made in double, before narrowing: 1e39 fits a double but not a float.
        // Whole numbers pass too, so a time of 60 needs no decimal point.
        const bool fits = member.is_number() && member.get<double>() >= -std::numeric_limits<T>::max() &&
                          member.get<double>() <= std::numeric_limits<T>::max();
        if (!fits) Refuse(file, where, std::string("\"") + name + "\" is not a number in range");
    }
    // Strings, lists and bools had no check above; a mismatch shows up only as an exception from
    // get, which is turned into the same kind of message as the others.
    try {
        value = member.get<T>();
    } catch (const engine::Json::exception&) {
        Refuse(file, where, std::string("\"") + name + "\" has the wrong type");
    }
}

// Stage names become file names under content/levels and content/scenes/generated: letters,
// digits and underscores only, so that no name can lead elsewhere.
void CheckStageName(const std::string& stage, const std::string& file, const std::string& where) {
    // all_of is true for an empty string, hence the separate test. The ranges are spelled out so
    // that the locale has no say in what counts as a letter. "../x" fails at its first dot.
    const bool plain = !stage.empty() && std::all_of(stage.begin(), stage.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) Refuse(file, where, "stage name \"" + stage + "\" is not made of letters, digits and _");
}

}  // namespace

// Stages of one level stay next to each other, and a stage used by two entries comes out twice.
std::vector<std::string> LevelSet::AllStages() const {
    std::vector<std::string> out;
    for (const NormalEntry& l : levels) out.insert(out.end(), l.stages.begin(), l.stages.end());
    for (const BossEntry& b : bosses) out.push_back(b.stage);
    for (const ChallengeEntry& c : challenges) out.push_back(c.stage);
    return out;
}

engine::Json LevelSet::ToJson() const {
    engine::Json j = engine::Json::object();
    j["loopStartIndex"] = loopStartIndex;
    j["levels"] = engine::Json::array();
    for (const NormalEntry& l : levels) {
        engine::Json e = {{"stages", l.stages}};
        // Left out when false, since Read then keeps the default of false; a saved set loads back
        // the same.
        if (l.hard) e["hard"] = true;
        e["extraMove"] = l.extraMove;
        j["levels"].push_back(e);
    }
    j["bosses"] = engine::Json::array();
    for (const BossEntry& b : bosses)
        j["bosses"].push_back({{"stage", b.stage},
                               {"offerLevel", b.offerLevel},
                               {"time", b.time},
                               {"revenueMoney", b.revenueMoney},
                               {"extraTime", b.extraTime},
                               {"extraMove", b.extraMove}});
    j["challenges"] = engine::Json::array();
    for (const ChallengeEntry& c : challenges)
        j["challenges"].push_back({{"stage", c.stage},
                                   {"activateLevelIndex", c.activateLevelIndex},
                                   {"costMoney", c.costMoney},
                                   {"costEnergy", c.costEnergy},
                                   {"revenueMoney", c.revenueMoney},
                                   {"time", c.time},
                                   {"extraTime", c.extraTime},
                                   {"extraMove", c.extraMove}});
    return j;
}

LevelSet LoadLevelSet(const std::string& folder) {
    const std::string file = folder + "/levels.json";
    engine::Json j;
    try {
        j = engine::Json::parse(engine::ReadTextFile(file, engine::kContentFileLimit));
    } catch (const engine::TextFileError& e) {
        // This message is passed on as it stands, while the parse error below gets the file name
        // put in front.
        throw DescriptionError(e.what());
    } catch (const engine::Json::exception& e) {
        throw DescriptionError(file + ": not JSON (" + e.what() + ")");
    }
    LevelSet set;
    set.folder = folder;
    Read(j, "loopStartIndex", set.loopStartIndex, file, "loopStartIndex");
    // The normal levels are required, unlike the bosses and challenges further down. An empty list
    // is refused as well, because no loop start could lie inside it.
    if (!j.contains("levels") || !j["levels"].is_array() || j["levels"].empty())
        Refuse(file, "levels", "expected a list of levels");
    for (size_t i = 0; i < j["levels"].size(); ++i) {
        const engine::Json& e = j["levels"][i];
        // Messages count entries from 1, while loopStartIndex counts from 0.
        const std::string where = "level " + std::to_string(i + 1);
        NormalEntry level;
        Read(e, "stages", level.stages, file, where);
        // Catches both a missing "stages" and an empty list, as Read leaves the vector empty in
        // the first case.
        if (level.stages.empty()) Refuse(file, where, "no stages");
        for (const std::string& stage : level.stages) CheckStageName(stage, file, where);
        Read(e, "hard", level.hard, file, where);
        Read(e, "extraMove", level.extraMove, file, where);
        set.levels.push_back(level);
    }
    // Has to wait until the levels are loaded, as their number is the bound: with 3 levels, 0 to 2
    // are accepted.
    if (set.loopStartIndex < 0 || set.loopStartIndex >= static_cast<int>(set.levels.size()))
        Refuse(file, "loopStartIndex", "must lie inside the level list");
    if (j.contains("bosses"))
        for (size_t i = 0; i < j["bosses"].size(); ++i) {
            const engine::Json& e = j["bosses"][i];
            const std::string where = "boss " + std::to_string(i + 1);
            BossEntry b;
            Read(e, "stage", b.stage, file, where);
            // A missing "stage" leaves the name empty, which is refused here, so the member is
            // required.
            CheckStageName(b.stage, file, where);
            Read(e, "offerLevel", b.offerLevel, file, where);
            Read(e, "time", b.time, file, where);
            Read(e, "revenueMoney", b.revenueMoney, file, where);
            Read(e, "extraTime", b.extraTime, file, where);
            Read(e, "extraMove", b.extraMove, file, where);
            set.bosses.push_back(b);
        }
    if (j.contains("challenges"))
        for (size_t i = 0; i < j["challenges"].size(); ++i) {
            const engine::Json& e = j["challenges"][i];
            const std::string where = "challenge " + std::to_string(i + 1);
            ChallengeEntry c;
            Read(e, "stage", c.stage, file, where);
            CheckStageName(c.stage, file, where);
            Read(e, "activateLevelIndex", c.activateLevelIndex, file, where);
            Read(e, "costMoney", c.costMoney, file, where);
            Read(e, "costEnergy", c.costEnergy, file, where);
            Read(e, "revenueMoney", c.revenueMoney, file, where);
            // An int here but a float for bosses, so 90.5 is refused for a challenge and accepted
            // for a boss.
            Read(e, "time", c.time, file, where);
            Read(e, "extraTime", c.extraTime, file, where);
            Read(e, "extraMove", c.extraMove, file, where);
            set.challenges.push_back(c);
        }
    return set;
}

// Replaces the file's whole content. Binary mode keeps each line end a single '\n' on all
// platforms.
void SaveLevelSet(const LevelSet& set) {
    std::ofstream out(set.folder + "/levels.json", std::ios::binary | std::ios::trunc);
    out << set.ToJson().dump(1) << '\n';
}

}  // namespace levels
