/*
 * Loads the level catalogue from JSON and answers lookups by level number. LoadFile reads the text
 * and FromText parses it, then runs Validate before returning, so a catalogue from either has
 * passed every check. Read, parse and validation failures all reach the caller as CatalogueError.
 */
#include "framework/levels/LevelDatabase.h"

#include "engine/core/JsonVisit.h"
#include "engine/core/TextFile.h"

namespace Zelvo {

int LevelDatabase::GetLevelIndex(int currentLevel) const {
    const int size = static_cast<int>(levelList.size());
    const int start = loopStartIndex;
    if (size <= 0) throw std::out_of_range("the level list is empty");
    // C++ % keeps the sign of a negative dividend, so m is added back: level 0 in a list of 10
    // gives mod(-1, 10) = 9, not -1.
    auto mod = [](int a, int m) { return ((a % m) + m) % m; };
    int index;
    // A start beyond the list's end leaves no tail to repeat, so the whole list repeats instead.
    if (currentLevel <= size || start > size) {
        index = mod(currentLevel - 1, size);
    } else {
        if (size - start <= 0 || start < 0)
            throw std::out_of_range("loopStartIndex " + std::to_string(start) + " leaves nothing to repeat");
        // With 10 levels and start 3, level 11 gives 3 + mod(7, 7) = 3, level 17 gives 3 + mod(13,
        // 7) = 9, and level 18 is back at 3.
        index = start + mod(currentLevel - start - 1, size - start);
    }
    return index;
}

// Returns the list's own entry, not a copy: Load overwrites its sceneName and moveCount, and the
// reference holds only while levelList is not resized.
SceneLevel& LevelDatabase::GetNormalLevel(int currentLevel) {
    return levelList.at(static_cast<size_t>(GetLevelIndex(currentLevel)));
}

bool LevelDatabase::HasBossLevel(int currentLevel) const {
    return GetBossLevelIndexFromNormalLevel(currentLevel) != 0;
}

int LevelDatabase::GetBossLevelIndexFromNormalLevel(int currentLevel) const {
    // If two bosses share an offerLevel, the earlier one wins. The + 1 keeps position 0 distinct
    // from the 0 that means none, so a caller must subtract 1 before indexing bossLevelList.
    for (size_t i = 0; i < bossLevelList.size(); ++i)
        if (bossLevelList[i].offerLevel == currentLevel) return static_cast<int>(i) + 1;
    return 0;
}

void LevelDatabase::Validate(const std::string& file,
                             const std::function<bool(const std::string&)>& sceneExists) const {
    // Throws, so validation stops at the first problem and the code after a failed check can rely
    // on it having passed.
    auto fail = [&](const std::string& entry, const std::string& problem) {
        throw CatalogueError(file + ": " + entry + ": " + problem);
    };
    const int size = static_cast<int>(levelList.size());
    if (size == 0) fail("levelList", "the level list is empty");
    // Only a start equal to the size is refused at the upper end, since GetLevelIndex would have
    // an empty tail to repeat; a larger start is accepted because it wraps the whole list.
    if (loopStartIndex < 0 || loopStartIndex == size)
        fail("loopStartIndex", std::to_string(loopStartIndex) +
                                   " must be at least 0 and not the list's length " + std::to_string(size));
    auto checkScene = [&](const std::string& entry, const std::string& scene) {
        if (scene.empty()) fail(entry, "no scene named");
        bool exists = false;
        try {
            exists = sceneExists(scene);
        } catch (const std::exception& e) {  // a name the scene loader would refuse
            fail(entry, e.what());
        }
        // Outside the try, so this error is not caught above and given the entry's name twice.
        if (!exists) fail(entry, "scene '" + scene + "' does not exist");
    };
    // No lower bound, because 0 or less means no limit.
    auto checkMoves = [&](const std::string& entry, int moves) {
        if (moves > kMaxMoveCount)
            fail(entry, std::to_string(moves) + " moves is more than the most a level allows, " +
                            std::to_string(kMaxMoveCount));
    };
    auto checkStages = [&](const std::string& entry, const SceneLevel& level) {
        if (level.levelScenes.empty()) fail(entry + ".levelScenes", "a level needs at least one stage");
        for (size_t s = 0; s < level.levelScenes.size(); ++s) {
            const std::string stage = entry + ".levelScenes[" + std::to_string(s) + "]";
            checkScene(stage + ".sceneName", level.levelScenes[s].sceneName);
            checkMoves(stage + ".moveCount", level.levelScenes[s].moveCount);
        }
    };
    checkStages("RoadMapUI", RoadMapUI);
    for (size_t i = 0; i < levelList.size(); ++i)
        checkStages("levelList[" + std::to_string(i) + "]", levelList[i]);
    for (size_t i = 0; i < bossLevelList.size(); ++i) {
        checkScene("bossLevelList[" + std::to_string(i) + "].sceneName", bossLevelList[i].sceneName);
        checkMoves("bossLevelList[" + std::to_string(i) + "].moveCount", bossLevelList[i].moveCount);
    }
    for (size_t i = 0; i < challengeLevelList.size(); ++i) {
        checkScene("challengeLevelList[" + std::to_string(i) + "].sceneName",
                   challengeLevelList[i].sceneName);
        checkMoves("challengeLevelList[" + std::to_string(i) + "].moveCount",
                   challengeLevelList[i].moveCount);
    }
}

LevelDatabase LevelDatabase::LoadFile(const std::string& path,
                                      const std::function<bool(const std::string&)>& sceneExists) {
    std::string text;
    try {
        text = engine::ReadTextFile(path, engine::kContentFileLimit);
    } catch (const engine::TextFileError& e) {
        throw CatalogueError(e.what());
    }
    return FromText(text, path, sceneExists);
}

LevelDatabase LevelDatabase::FromText(const std::string& text, const std::string& file,
                                      const std::function<bool(const std::string&)>& sceneExists) {
    LevelDatabase db;
    try {
        engine::FromJson(engine::Json::parse(text), db);
    } catch (const engine::Json::exception& e) {
        throw CatalogueError(file + ": not valid JSON: " + e.what());
    } catch (const engine::JsonError& e) {
        throw CatalogueError(file + ": " + e.what());
    }
    // Runs after the try because its CatalogueError already names the file and the entry.
    db.Validate(file, sceneExists);
    return db;
}

}  // namespace Zelvo
