// The game itself, headless, from its entry point with a script: a hand-made level won with one
// use of each booster, with screenshots of the armed button, the screw in flight, the hammer at
// its strike and the board after.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/data/DataManager.h"

namespace {

namespace fs = std::filesystem;

// Plays a whole level through the game's entry point and judges the run by what it leaves on disk:
// the report, the saved record and the screenshots. The record must be written before the launch,
// since it sets the level and the means to pay, and it is read back once the run has returned.
// With one screw booster in stock, no stick booster and 50 money, the first use comes from the
// stock and the second has to be bought.
TEST(BoosterRun, TheBoostersLevelIsWonWithOneOfEachBooster) {
    const fs::path source(SCREW_SOURCE_DIR);
    const fs::path out = fs::temp_directory_path() / ("screw_booster_run_" + std::to_string(::getpid()));
    // A failed run leaves its folder behind and process ids come round again; the plain recursive
    // copy below would throw on files that already exist.
    fs::remove_all(out);
    fs::create_directories(out / "data");
    fs::copy(source / "content", out / "content", fs::copy_options::recursive);
    fs::copy_file(source / "tests/game/boosters/content/level_database.json",
                  out / "content/level_database.json", fs::copy_options::overwrite_existing);
    {
        // The block closes this store before the game is pointed at the same data folder.
        Zelvo::Data data;
        data.level = 5;
        data.money = 50;
        data.screwRemoveBoosterCount = 1;
        data.stickRemoveBoosterCount = 0;
        data.isScrewRemoveBoosterActive = data.isStickRemoveBoosterActive = true;
        engine::SettingsStore store(out / "data" / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(data));
    }
    std::vector<std::string> args = {
        "screwpuzzle",   "--headless",
        "--frames",      "640",
        "--content-dir", (out / "content").string(),
        "--data-dir",    (out / "data").string(),
        "--script",      (source / "tests/game/boosters/boosters_level.script").string(),
        "--report",      (out / "report.json").string()};
    // These frames follow the timing of the script, so a change there moves them too. They must
    // stay below the 640 frames of the run.
    for (const auto& [frame, name] : std::vector<std::pair<int, std::string>>{{150, "armed.png"},
                                                                              {185, "screw_in_flight.png"},
                                                                              {382, "hammer_strike.png"},
                                                                              {390, "sparks.png"},
                                                                              {600, "board_after.png"}}) {
        args.insert(args.end(), {"--screenshot", std::to_string(frame), (out / name).string()});
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so they are taken only once the list is
    // complete; adding to it later could move the strings and leave the pointers dangling.
    for (std::string& a : args) argv.push_back(a.data());
    ASSERT_EQ(RunGame(static_cast<int>(argv.size()), argv.data()), 0);

    std::ifstream in(out / "report.json");
    const engine::Json report = engine::Json::parse(in);
    EXPECT_TRUE(report.at("systemErrors").empty());
    std::vector<std::string> events;
    for (const auto& e : report.at("board").at("levelEvents"))
        events.push_back(e.at("event").get<std::string>());
    // The first use stands alone because it came from the stock. The purchase is noted just before
    // the second use, which was paid for with money.
    EXPECT_EQ(events,
              (std::vector<std::string>{"BoosterUsedEvent", "BoosterPurchasedEvent", "BoosterUsedEvent",
                                        "LevelStateSuccessEvent", "LevelSuccessEvent"}));
    EXPECT_EQ(report.at("board").at("sticksFallen"), 3);

    engine::SettingsStore store(out / "data" / "settings.db");
    // The fallback gives FromText an object to parse when no record was saved.
    const Zelvo::Data saved =
        Zelvo::DataManager::FromText(store.GetString(Zelvo::DataManager::kSaveKey).value_or("{}"));
    EXPECT_EQ(saved.level, 6);
    EXPECT_EQ(saved.screwRemoveBoosterCount, 0) << "the screw booster came from the stock";
    EXPECT_EQ(saved.stickRemoveBoosterCount, 0);
    EXPECT_EQ(saved.money, 5) << "the hammer cost 45 of the 50";
    for (const char* shot :
         {"armed.png", "screw_in_flight.png", "hammer_strike.png", "sparks.png", "board_after.png"})
        EXPECT_TRUE(fs::exists(out / shot)) << shot;
    // After a failure the folder stays, so that the report and screenshots can be looked at.
    if (!::testing::Test::HasFailure()) fs::remove_all(out);
}

}  // namespace
