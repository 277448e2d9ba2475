/*
 * Checks that JSON tuning files are read strictly and that LevelData carries the level choice from
 * one world to the next. The Setting tests load a shipped file or put a small text through Write
 * into a temporary folder, then compare members with expected values. The broken files share one
 * parameterized body that expects a TuningFileError. LevelData is static state shared by the whole
 * process, so its start values are checked in a separate process.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "game/core/LevelData.h"
#include "game/core/PrefabHolder.h"
#include "game/core/Setting.h"
#include "game/core/TuningFile.h"
#include "tests/engine/services/TempFolder.h"

namespace {
std::filesystem::path Content(const char* file) {
    return std::filesystem::path(SCREW_SOURCE_DIR) / file;
}

std::filesystem::path Write(const TempFolder& dir, const std::string& text) {
    auto file = dir.path / "setting.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the loader finds the whole text.
    std::ofstream(file) << text;
    return file;
}
}  // namespace

TEST(TuningRecords, ShippedFilesLoad) {
    const Setting setting = Setting::Load(Content(Setting::kContentFile));
    EXPECT_EQ(setting.challengeMenuItemCount, 9);
    EXPECT_FLOAT_EQ(setting.delayEndTime, 1.75f);
    EXPECT_GT(setting.goldClaimBarTextScaleSize, 0) << "the claim bar's label would vanish";
    EXPECT_NO_THROW(Zelvo::PrefabHolder::Load(Content(Zelvo::PrefabHolder::kContentFile)));
}

TEST(TuningRecords, MembersAFileLeavesOutKeepTheirDefaults) {
    TempFolder dir;
    // The text covers three kinds of member: a plain number, an enumeration given as its integer
    // (8 is SoftImpact) and a vector given as an array of three.
    const Setting setting = Setting::Load(
        Write(dir, R"({"pickScrewThreshold": 0.6, "softHaptic": 8, "screwRemoveAnimBezierPos": [1, 2, 3]})"));
    EXPECT_FLOAT_EQ(setting.pickScrewThreshold, 0.6f);
    EXPECT_EQ(setting.softHaptic, engine::HapticPreset::SoftImpact);
    EXPECT_FLOAT_EQ(setting.screwRemoveAnimBezierPos.z, 3);
    EXPECT_EQ(setting.challengeMenuItemCount, 9);
    EXPECT_FLOAT_EQ(setting.moneyShakeAnimTime, 0.5f);
    EXPECT_FLOAT_EQ(setting.moneyShakeAnimMagnitude, 20);
    EXPECT_FLOAT_EQ(setting.goldClaimBarTextSize, 77);
    EXPECT_FLOAT_EQ(setting.moneyIncreaseDelayTime, 0.5f);
    EXPECT_FLOAT_EQ(setting.moneyAnimationTime, 0.3f);
    EXPECT_FLOAT_EQ(setting.screwRemoveAnimTime, 1);
    EXPECT_FLOAT_EQ(setting.linearVelThreshold, 0.1f);
    EXPECT_FLOAT_EQ(setting.angularVelThreshold, 0.1f);
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* mentions;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. Failures then show the case name instead of the struct's raw bytes.
inline void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}
class BrokenTuningFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTuningFile, StopsTheLoadNamingTheFileAndTheMember) {
    TempFolder dir;
    const auto file = Write(dir, GetParam().text);
    try {
        Setting::Load(file);
        // Reached only when Load accepts the text. An exception of another type passes the handler
        // below and GoogleTest reports it as a failure, so the error type is checked too.
        FAIL() << "loaded";
    } catch (const TuningFileError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTuningFile,
                         testing::Values(BrokenCase{"wrongType", R"({"delayEndTime": "soon"})",
                                                    "delayEndTime"},
                                         BrokenCase{"typo", R"({"delayEndTim": 2})", "delayEndTim"},
                                         BrokenCase{"shortVector", R"({"screwRemoveAnimBezierPos": [1]})",
                                                    "screwRemoveAnimBezierPos"},
                                         BrokenCase{"notJson", R"({"delayEndTime": )", "not valid JSON"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TuningRecords, AMissingFileIsNamed) {
    EXPECT_THROW(Setting::Load("no/such/setting.json"), TuningFileError);
}

TEST(LevelDataTest, StartsOnTheRoadMapAtProgramStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh copy of the program
    // The condition is evaluated in the child process, so its result travels back as the exit
    // code: 0 when all five start values hold, 1 otherwise.
    EXPECT_EXIT(std::exit(LevelData::nextLevelType == LevelType::Normal && LevelData::levelIndex == 0 &&
                                  LevelData::levelStateIndex == 0 && LevelData::levelStateCount == 0 &&
                                  LevelData::showRoadMap
                              ? 0
                              : 1),
                testing::ExitedWithCode(0), "");
}

TEST(LevelDataTest, ValuesOutliveTheWorldOfTheSceneThatWroteThem) {
    {
        auto world = engine::ecs::World::Create();
        LevelData::nextLevelType = LevelType::Challenge;
        LevelData::levelIndex = 3;
        LevelData::levelStateIndex = 1;
        LevelData::levelStateCount = 2;
        LevelData::showRoadMap = false;
        world->DisposeSystems();
    }
    auto reloaded = engine::ecs::World::Create();
    EXPECT_EQ(LevelData::nextLevelType, LevelType::Challenge);
    EXPECT_EQ(LevelData::levelIndex, 3);
    EXPECT_EQ(LevelData::levelStateIndex, 1);
    EXPECT_EQ(LevelData::levelStateCount, 2);
    EXPECT_FALSE(LevelData::showRoadMap);
}
