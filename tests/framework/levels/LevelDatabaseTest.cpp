/*
 * Checks how a level catalogue is looked up, validated and loaded from JSON. Lookups turn a
 * player's level number, counted from 1, into a list index and repeat part of the list once the
 * number runs past its end. Validation reports a bad catalogue as a CatalogueError whose text
 * leads from the file name to the offending entry. Most tests start from a small generated
 * catalogue and change one thing in it, so a failure points at that change.
 */
#include "framework/levels/LevelDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Zelvo::CatalogueError;
using Zelvo::LevelDatabase;
using Zelvo::SceneLevel;

namespace {
// Builds level0, level1 and so on with one ten-move stage apiece, plus a road map stage. Boss
// levels are left empty, so tests that need them resize that list first.
LevelDatabase Catalogue(int size, int loopStart) {
    LevelDatabase db;
    db.loopStartIndex = loopStart;
    for (int i = 0; i < size; ++i) {
        SceneLevel level;
        level.levelScenes.push_back({"level" + std::to_string(i), 10});
        db.levelList.push_back(level);
    }
    db.RoadMapUI.levelScenes.push_back({"roadmap", 0});
    return db;
}
}  // namespace

// Past the end, the index cycles through the entries from start to size - 1. With size 100 and
// start 20 that is 80 entries: level 101 gives 20, level 180 gives 20 + 79 = 99, and level 181
// wraps to 20. With size 5 and start 4 the last entry alone repeats.
TEST(LevelDatabase, LoopRule) {
    struct Case {
        int size, start, level, index;
    };
    const Case cases[] = {
        {100, 20, 1, 0},    {100, 20, 100, 99}, {100, 20, 101, 20}, {100, 20, 180, 99},
        {100, 20, 181, 20}, {5, 0, 5, 4},       {5, 0, 6, 0},       {5, 0, 12, 1},  // the whole list repeats
        {5, 9, 6, 0},       {5, 9, 11, 0},      {5, 9, 7, 1},  // start past the end: whole list too
        {5, 4, 6, 4},       {5, 4, 7, 4},       {1, 0, 3, 0},
    };
    for (const Case& c : cases) {
        LevelDatabase db = Catalogue(c.size, c.start);
        EXPECT_EQ(db.GetLevelIndex(c.level), c.index)
            << "size " << c.size << " start " << c.start << " level " << c.level;
    }
}

TEST(LevelDatabase, BossLookups) {
    LevelDatabase db = Catalogue(3, 0);
    db.bossLevelList.resize(2);
    db.bossLevelList[0].offerLevel = 7;
    db.bossLevelList[1].offerLevel = 12;
    EXPECT_TRUE(db.HasBossLevel(12));
    EXPECT_FALSE(db.HasBossLevel(8));
    // The boss index counts from 1 so that 0 can mean "no boss here": offer level 12 sits at
    // position 1 and gives 2.
    EXPECT_EQ(db.GetBossLevelIndexFromNormalLevel(12), 2);
    EXPECT_EQ(db.GetBossLevelIndexFromNormalLevel(8), 0);
}

TEST(LevelDatabase, AStageOutsideTheLevelFailsAndChangesNothing) {
    SceneLevel level;
    level.levelScenes = {{"a", 12}, {"b", 7}};
    // Two stages make 1 the last valid index. The range check has to come before sceneName is
    // written, or a failed load would leave the level half changed.
    EXPECT_THROW(level.Load(2, {}), std::out_of_range);
    EXPECT_EQ(level.sceneName, "");
}

TEST(LevelDatabase, RefusedCatalogues) {
    // Stands in for the scene lookup. It answers false for an absent scene and throws for a name
    // it will not look up; validation must turn both into a CatalogueError.
    auto exists = [](const std::string& scene) {
        if (scene.find("..") != std::string::npos) throw std::invalid_argument("refused");
        return scene != "missing";
    };
    struct Case {
        const char* what;
        std::function<void(LevelDatabase&)> spoil;
        const char* entry;
    };
    const Case cases[] = {
        {"empty list", [](LevelDatabase& db) { db.levelList.clear(); }, "levelList"},
        {"negative loop start", [](LevelDatabase& db) { db.loopStartIndex = -1; }, "loopStartIndex"},
        {"loop start at the length", [](LevelDatabase& db) { db.loopStartIndex = 3; }, "loopStartIndex"},
        {"level without stages", [](LevelDatabase& db) { db.levelList[1].levelScenes.clear(); },
         "levelList[1].levelScenes"},
        {"missing scene", [](LevelDatabase& db) { db.levelList[2].levelScenes[0].sceneName = "missing"; },
         "levelList[2].levelScenes[0].sceneName"},
        {"missing boss scene",
         [](LevelDatabase& db) {
             db.bossLevelList.resize(1);
             db.bossLevelList[0].sceneName = "missing";
         },
         "bossLevelList[0].sceneName"},
        {"move limit past the most",
         [](LevelDatabase& db) {
             db.levelList[0].levelScenes[0].moveCount = LevelDatabase::kMaxMoveCount + 1;
         },
         "levelList[0].levelScenes[0].moveCount"},
        {"refused scene name",
         [](LevelDatabase& db) { db.levelList[1].levelScenes[0].sceneName = "../prefabs/screw"; },
         "levelList[1].levelScenes[0].sceneName: refused"},
    };
    for (const Case& c : cases) {
        LevelDatabase db = Catalogue(3, 1);
        c.spoil(db);
        try {
            db.Validate("levels.json", exists);
            // ADD_FAILURE does not leave the test, so the remaining cases still run after one is
            // wrongly accepted.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const CatalogueError& e) {
            // A search rather than an equality check, since the message may go on with a reason
            // after the entry, as the "refused" case expects.
            EXPECT_NE(std::string(e.what()).find(std::string("levels.json: ") + c.entry), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    LevelDatabase past = Catalogue(3, 5);  // a start past the end is valid: the whole list repeats
    EXPECT_NO_THROW(past.Validate("levels.json", exists));
}

TEST(LevelDatabase, LoadFileNamesTheFileAndMember) {
    auto path = std::filesystem::temp_directory_path() / "screw_catalogue_test.json";
    { std::ofstream(path) << R"({"loopStartIndex": "three"})"; }
    try {
        // The scene check accepts whatever it is given, so the failure can come only from the
        // string where a number belongs.
        LevelDatabase::LoadFile(path.string(), [](const std::string&) { return true; });
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("loopStartIndex"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is loaded. The road map stage leaves out moveCount, which the loader must
        // accept.
        std::ofstream(path)
            << R"({"loopStartIndex": 0, "levelList": [{"levelScenes": [{"sceneName": "x", "moveCount": 3}]}],
                                  "RoadMapUI": {"levelScenes": [{"sceneName": "map"}]}})";
    }
    LevelDatabase db = LevelDatabase::LoadFile(path.string(), [](const std::string&) { return true; });
    EXPECT_EQ(db.levelList[0].levelScenes[0].moveCount, 3);
    std::filesystem::remove(path);
}
