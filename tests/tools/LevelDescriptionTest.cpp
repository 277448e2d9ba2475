/*
 * Exercises the refusal paths of the level loader: a sound board is damaged in one place and the
 * error must name the file, the stick or screw and the reason. Plank() supplies the sound board,
 * and Refusal() turns the two stages that can reject it, parsing and building the BoardModel, into
 * one string the tests compare. Two more tests go through the file system, one with a path that
 * does not exist and one with a level list written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tools/levels/BoardModel.h"
#include "tools/levels/LevelDescription.h"
#include "tools/levels/LevelSet.h"

using levels::DescriptionError;

namespace {

// One plank pinned at both ends, two free holes above it.
engine::Json Plank() {
    // The holes count from 0 in list order, so the plank's ends sit on plate holes 0 and 1 and the
    // free ones are 2 and 3. The null in the middle says that the plank's second hole lies on no
    // plate hole.
    return engine::Json::parse(R"({
        "moveCount": 5,
        "holes": [[-0.78, 1], [0.78, 1], [0, 2.2], [1.5, 2.2]],
        "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1], "holes": [0, null, 1]}],
        "screws": [0, 1]})");
}

// Some faults show up in parsing and others in the model, so both run inside the same try. An
// exception of another type is not caught and fails the calling test.
std::string Refusal(const engine::Json& json) {
    try {
        levels::LevelDescription level = levels::ParseLevelDescription(json, "plank.json");
        levels::BoardModel model(level);
    } catch (const DescriptionError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(LevelDescriptionTest, ReadsTheBoard) {
    const auto level = levels::ParseLevelDescription(Plank(), "plank.json");
    EXPECT_EQ(level.moveCount, 5);
    EXPECT_EQ(level.holes.size(), 4u);
    ASSERT_EQ(level.sticks.size(), 1u);
    EXPECT_EQ(level.sticks[0].holes[1], std::nullopt);
    EXPECT_EQ(level.sticks[0].holes[2], 1);
    // Written and read again, it is the same board.
    const auto again = levels::ParseLevelDescription(level.ToJson(), "again.json");
    EXPECT_EQ(again.ToJson(), level.ToJson());
    EXPECT_EQ(Refusal(Plank()), "accepted");
}

// The cases give the start of the message, so text added after it does not break them. A new plate
// hole gets index 4 and a new screw index 2, which is where those numbers in the messages come
// from.
TEST(LevelDescriptionTest, RefusesBadBoardsNamingFileStickAndReason) {
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> change;
        const char* message;
    } cases[] = {
        {"unknown shape", [](engine::Json& j) { j["sticks"][0]["shape"] = "Banana"; },
         "plank.json: stick 0: unknown shape \"Banana\""},
        {"unknown colour", [](engine::Json& j) { j["sticks"][0]["colour"] = "Mauve"; },
         "plank.json: stick 0: unknown colour \"Mauve\""},
        {"stick hole on no plate hole",
         [](engine::Json& j) {
             // The named holes now lie 0.3 below plate holes 0 and 1, and the first of them is the
             // one reported.
             j["sticks"][0]["position"] = {0, 0.7};
         },
         "plank.json: stick 0: hole 0 sits on no plate hole"},
        {"stick hole on a missing plate hole", [](engine::Json& j) { j["sticks"][0]["holes"][0] = 9; },
         "plank.json: stick 0: hole 0 sits on plate hole 9, which the plate does not have"},
        {"plate hole under a hole that names none",
         [](engine::Json& j) {
             j["holes"].push_back({0, 1});
         },
         "plank.json: stick 0: hole 1 lies on plate hole 4 but names none"},
        {"wrong number of holes",
         [](engine::Json& j) {
             j["sticks"][0]["holes"] = {0, 1};
         },
         "plank.json: stick 0: a NormalRectangle has 3 holes, the description lists 2"},
        {"screw on no hole", [](engine::Json& j) { j["screws"].push_back(12); },
         "plank.json: screw 2: on hole 12, which the plate does not have"},
        {"two screws on one hole", [](engine::Json& j) { j["screws"].push_back(1); },
         "plank.json: screw 2: overlaps another screw on hole 1"},
        {"screws too close",
         [](engine::Json& j) {
             // The new hole 4 lies 0.15 below hole 3. In the new screw list the screw on hole 4
             // has index 3, so the two 3s in the message are a screw and a hole.
             j["holes"].push_back({1.5, 2.05});
             j["screws"] = {0, 1, 3, 4};
         },
         "plank.json: screw 3: on hole 4 overlaps the screw on hole 3"},
        {"screw on a locked hole",
         [](engine::Json& j) {
             j["locked"] = {2};
             j["screws"].push_back(2);
         },
         "plank.json: screw 2: on locked hole 2"},
        {"screw under a stick",
         [](engine::Json& j) {
             // Hole 4 lies on the solid part of the plank, between its centre at x 0 and its right
             // hole at 0.78.
             j["holes"].push_back({0.4, 1});
             j["screws"].push_back(4);
         },
         "plank.json: stick 0: covers screw 2 on hole 4"},
        {"stick no screw holds", [](engine::Json& j) { j["screws"] = engine::Json::array(); },
         "plank.json: stick 0: no screw holds it"},
        {"missing member", [](engine::Json& j) { j["sticks"][0].erase("position"); },
         "plank.json: stick 0: missing \"position\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh board for each case keeps one change from reaching the next.
        engine::Json json = Plank();
        c.change(json);
        EXPECT_EQ(Refusal(json).rfind(c.message, 0), 0u) << Refusal(json);
    }
}

TEST(LevelDescriptionTest, UnreadableFilesAreNamed) {
    EXPECT_THROW(
        {
            try {
                levels::LoadLevelDescription("no/such/level.json");
            } catch (const DescriptionError& e) {
                EXPECT_EQ(std::string(e.what()).rfind("no/such/level.json: cannot open the file", 0), 0u)
                    << e.what();
                // Thrown again so that EXPECT_THROW sees the type after the message has been
                // checked; a swallowed exception would count as nothing thrown.
                throw;
            }
        },
        DescriptionError);
}

TEST(LevelSetTest, StageNamesThatWouldLeadOutOfTheFoldersAreRefused) {
    const auto folder = std::filesystem::temp_directory_path() / "screwpuzzle-levelset-test";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(folder / "levels.json") << R"({"levels": [{"stages": ["level_001", "../../escape"]}]})";
    try {
        levels::LoadLevelSet(folder.string());
        ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& e) {
        // The message is searched rather than matched from its start because the temporary
        // folder's path may come before the file name.
        EXPECT_NE(std::string(e.what()).find("levels.json: level 1: stage name \"../../escape\""),
                  std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(folder);
}
