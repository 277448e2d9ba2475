// The game itself, headless, over the HUD fixture catalogue: with one energy point a restart spends
// it, the next restart opens the refill menu, gold buys a refill and then a locked hole, and the
// screw sent into that hole wins the level. The report's player steps show energy, gold, the menu
// and the locked holes after each action.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/data/DataManager.h"
#include "tests/game/ui/HudGameFixture.h"

namespace fs = std::filesystem;

namespace {

// One run of the game over the HUD fixture catalogue from `record`; returns its report.
engine::Json RunGameFrom(const fs::path& out, const Zelvo::Data& record, const char* script, int frames,
                         const std::vector<std::pair<int, std::string>>& shots) {
    fs::remove_all(out);
    fs::create_directories(out / "data");
    {
        engine::SettingsStore store(out / "data" / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(record));
    }
    std::vector<std::string> args = {
        "screwpuzzle",   "--headless",
        "--frames",      std::to_string(frames),
        "--content-dir", hud_test::FixtureContent(),
        "--data-dir",    (out / "data").string(),
        "--script",      std::string(SCREW_SOURCE_DIR) + "/tests/game/ui/" + script,
        "--report",      (out / "report.json").string()};
    for (const auto& [frame, name] : shots)
        args.insert(args.end(), {"--screenshot", std::to_string(frame), (out / name).string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    EXPECT_EQ(RunGame(static_cast<int>(argv.size()), argv.data()), 0);
    std::ifstream in(out / "report.json");
    return in ? engine::Json::parse(in) : engine::Json::object();
}

TEST(EnergyAndLockRun, RestartTwiceRefillBuyALockedHoleUseItAndWin) {
    const fs::path out = fs::temp_directory_path() / ("screw_energy_lock_" + std::to_string(::getpid()));
    Zelvo::Data record;
    record.level = 4;
    record.money = 100;
    record.isScrewRemoveBoosterActive = true;
    record.isStickRemoveBoosterActive = true;
    record.energyData = {.currentEnergy = 1, .lastEnergyTime = "01/01/2030 00:00:00", .saved = true};
    const engine::Json report = RunGameFrom(
        out, record, "energy_and_lock.script", 1000,
        {{380, "refill_menu.png"}, {630, "locked_hole_before.png"}, {700, "locked_hole_after.png"}});
    ASSERT_TRUE(report.contains("playerSteps"));

    const engine::Json& steps = report.at("playerSteps");
    // The state after the last change at or before `frame`.
    auto at = [&](int frame) {
        engine::Json found;
        for (const auto& s : steps)
            if (s.at("frame").get<int>() <= frame) found = s;
        return found;
    };
    auto lock = [&](int frame, const char* hole) {
        return at(frame).at("lockedHoles").value(hole, "absent");
    };

    EXPECT_EQ(at(119).at("energy"), 1);
    EXPECT_EQ(lock(119, "Hole 4"), "locked");
    EXPECT_EQ(at(200).at("energy"), 0) << "the first restart spends the point";
    EXPECT_FALSE(at(299).at("refillMenu"));
    EXPECT_TRUE(at(350).at("refillMenu")) << "the second restart opens the refill menu";
    EXPECT_EQ(at(350).at("energy"), 0) << "and spends nothing";
    EXPECT_EQ(at(350).at("money"), 100);
    EXPECT_EQ(at(450).at("energy"), 5) << "the refill";
    EXPECT_EQ(at(450).at("money"), 25);
    EXPECT_FALSE(at(450).at("refillMenu"));
    EXPECT_EQ(lock(639, "Hole 4"), "locked");
    EXPECT_EQ(at(700).at("money"), 0) << "the hole is bought";
    EXPECT_EQ(lock(700, "Hole 4"), "free");
    EXPECT_EQ(lock(700, "Hole 5"), "locked");
    EXPECT_EQ(lock(999, "Hole 4"), "occupied") << "a screw flew into the bought hole";
    EXPECT_EQ(at(999).at("state"), "Finish");
    std::vector<std::string> events;
    for (const auto& e : report.at("board").at("levelEvents"))
        events.push_back(e.at("event").get<std::string>());
    EXPECT_NE(std::find(events.begin(), events.end(), "LevelSuccessEvent"), events.end());
    EXPECT_TRUE(report.at("systemErrors").empty());

    std::printf("player steps:\n");
    for (const auto& s : steps) std::printf("  %s\n", s.dump().c_str());
    std::printf("shots in %s\n", out.string().c_str());
}

// A phone clock set back 100 s since the last point, played in the game: nothing is gained, the
// saved stamp stays, and the count-down reads 21:40 (a cycle and 100 s) as the level comes up.
TEST(EnergyAndLockRun, AClockSetBackGainsNothingAndRunsTheCountDownLong) {
    const fs::path out = fs::temp_directory_path() / ("screw_clock_back_" + std::to_string(::getpid()));
    Zelvo::Data record;
    record.level = 1;
    record.energyData = {.currentEnergy = 3, .lastEnergyTime = "06/15/2026 14:06:49", .saved = true};
    const engine::Json report =
        RunGameFrom(out, record, "clock_set_back.script", 60, {{59, "clock_set_back.png"}});
    ASSERT_TRUE(report.contains("playerSteps"));
    engine::Json loaded;
    for (const auto& s : report.at("playerSteps"))
        if (s.at("state") == "NotStarted" && loaded.is_null()) loaded = s;
    ASSERT_FALSE(loaded.is_null()) << report.at("playerSteps").dump();
    EXPECT_EQ(loaded.at("energy"), 3);
    // The clock the script set runs on in real time, so a slow machine may read a second or two later.
    const std::string shown = loaded.at("energyTime").get<std::string>();
    int minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%d", &minutes, &seconds), 2) << shown;
    EXPECT_GE(minutes * 60 + seconds, 1300 - 5) << shown;
    EXPECT_LE(minutes * 60 + seconds, 1300) << shown;
    const Zelvo::Data saved = Zelvo::DataManager::FromText(report.at("savedRecord").get<std::string>());
    EXPECT_EQ(saved.energyData.lastEnergyTime, "06/15/2026 14:06:49");
    EXPECT_EQ(saved.energyData.currentEnergy, 3);
}

}  // namespace
