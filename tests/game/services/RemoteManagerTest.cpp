/*
 * Checks how remote configuration text overwrites the static game settings: fifteen integers and
 * two level lists. The settings outlive a test, so the fixture takes a snapshot before each test
 * and writes it back after. Tests that need a known start first write the default tables, then
 * read some JSON and compare a new snapshot with the expected tables. The integers are compared by
 * position, so the snapshot, the restore, the default table and the JSON keys must all keep one
 * order.
 */
#include "game/services/RemoteManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// Every member, so a test can restore the process's values and compare whole tables.
struct Values {
    // Position is the only link between a value and its setting: index 3 is RateUsLevel and index
    // 4 is MaxEnergy, here and in the tables below.
    std::vector<int> ints;
    std::vector<int> gold, locked;
    static Values Now() {
        using R = RemoteManager;
        return {{R::InterstitialIntervalTime, R::FirstInterstitialLevel, R::FirstStageInterstitialLevel,
                 R::RateUsLevel, R::MaxEnergy, R::EnergyPrice, R::EnergyRechargeTime, R::LevelGainGold,
                 R::GoldItemGainGold, R::UnlockScrewHolePrice, R::RemoveScrewBoosterPrice,
                 R::RemoveStickBoosterPrice, R::RemoveScrewBoosterLevel, R::RemoveStickBoosterLevel,
                 R::SuccessGoldClaimLevel},
                R::GoldItemLevelIndex,
                R::LockedHoleLevelIndex};
    }
    // Writes the values back through pointers listed in the order Now() reads them. A setting
    // added to one list must go into the other at the same position, or values land in the wrong
    // members.
    void Restore() const {
        using R = RemoteManager;
        int* members[] = {&R::InterstitialIntervalTime,
                          &R::FirstInterstitialLevel,
                          &R::FirstStageInterstitialLevel,
                          &R::RateUsLevel,
                          &R::MaxEnergy,
                          &R::EnergyPrice,
                          &R::EnergyRechargeTime,
                          &R::LevelGainGold,
                          &R::GoldItemGainGold,
                          &R::UnlockScrewHolePrice,
                          &R::RemoveScrewBoosterPrice,
                          &R::RemoveStickBoosterPrice,
                          &R::RemoveScrewBoosterLevel,
                          &R::RemoveStickBoosterLevel,
                          &R::SuccessGoldClaimLevel};
        // The loop runs over the stored values, so there may be at most as many as there are
        // pointers. An empty snapshot would leave the integers alone but still clear both lists.
        for (size_t i = 0; i < ints.size(); ++i) *members[i] = ints[i];
        R::GoldItemLevelIndex = gold;
        R::LockedHoleLevelIndex = locked;
    }
};

// Defaults in the order of Now(): for example, 2 at index 3 is RateUsLevel and 1200 at index 6 is
// EnergyRechargeTime.
const std::vector<int> kTableInts{60, 10, 100, 2, 5, 75, 1200, 5, 5, 25, 30, 45, 4, 5, 6};
const std::vector<int> kGold{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
const std::vector<int> kLocked{1, 2};

// Every integer key with a value of 100 + its position.
const char* kAllInts =
    R"("inter_frequency":100,"inter_start_level":101,"first_stage_interstitial_level":102,"rate_us_level":103,)"
    R"("max_energy":104,"energy_price":105,"energy_recharge_time":106,"level_gain_gold":107,)"
    R"("gold_item_gain_gold":108,"unlock_screw_hole_price":109,"remove_screw_booster_price":110,)"
    R"("remove_stick_booster_price":111,"remove_screw_booster_level":112,"remove_stick_booster_level":113,)"
    R"("success_gold_claim_level":114)";
// Matches kAllInts by position, and as the values all differ, two swapped keys would show up as a
// mismatch.
const std::vector<int> kRemoteInts{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};

class RemoteManagerTest : public testing::Test {
  protected:
    void SetUp() override { saved = Values::Now(); }
    void TearDown() override { saved.Restore(); }
    static void Read(const std::string& json) {
        RemoteManager::ReadRemoteValues(engine::RemoteConfig::FromText(json, "remote-config.json"));
    }
    Values saved;
};

}  // namespace

TEST_F(RemoteManagerTest, WithNoRemoteValuesEveryMemberKeepsItsDefault) {
    // Another test or an earlier reading may have changed the statics, so the defaults are written
    // before the empty configuration is read.
    Values{kTableInts, kGold, kLocked}.Restore();
    RemoteManager::ReadRemoteValues(engine::RemoteConfig{});
    const Values v = Values::Now();
    EXPECT_EQ(v.ints, kTableInts);
    EXPECT_EQ(v.gold, kGold);
    EXPECT_EQ(v.locked, kLocked);
    EXPECT_EQ(std::count(v.gold.begin(), v.gold.end(), 14), 0);  // level 14 keeps its gold items
}

TEST(RemoteManagerDefaults, AreTheCodeDefaultsAtProcessStart) {
    // Run in a fresh copy of the test program, before anything has read remote values.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again for this statement, so the child sees the
    // statics as initialised. It reports the comparison through its exit code, 0 for a match and 1
    // for a difference.
    EXPECT_EXIT(
        {
            const Values v = Values::Now();
            std::exit(v.ints == kTableInts && v.gold == kGold && v.locked == kLocked ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// An empty optional means the whole text is rejected; no partial list is returned.
struct ListCase {
    const char* text;
    std::optional<std::vector<int>> parsed;
};
inline void PrintTo(const ListCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}
class LevelLists : public testing::TestWithParam<ListCase> {};

TEST_P(LevelLists, ParseOrReject) {
    EXPECT_EQ(RemoteManager::ParseLevelList(GetParam().text), GetParam().parsed);
}

// Blanks around a number and a leading sign are accepted, and duplicates stay. A blank inside a
// number ("1 2", "- 3"), an empty item, a trailing comma or a fraction rejects the text. Both ends
// of the int range parse, while 2147483648, one past the top, does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelLists,
    testing::Values(ListCase{" 3 , 7 ,9 ", std::vector<int>{3, 7, 9}}, ListCase{"4", std::vector<int>{4}},
                    ListCase{"+4,-2,\t5\n", std::vector<int>{4, -2, 5}},
                    ListCase{"3,3", std::vector<int>{3, 3}},
                    ListCase{"-2147483648,2147483647", std::vector<int>{-2147483648, 2147483647}},
                    ListCase{"4,,5", std::nullopt}, ListCase{"1,2,", std::nullopt},
                    ListCase{"", std::nullopt}, ListCase{" ", std::nullopt},
                    ListCase{"1, a, 3", std::nullopt}, ListCase{"1 2", std::nullopt},
                    ListCase{"2147483648", std::nullopt}, ListCase{"1.5", std::nullopt},
                    ListCase{"- 3", std::nullopt}, ListCase{"+", std::nullopt}));

// The three tables are the full state expected after the reading, so settings the JSON doesn't
// mention are checked as well. The flag tells whether anything at all should be logged.
struct ReadCase {
    const char* name;
    std::string json;
    std::vector<int> ints, gold, locked;
    bool logged;
};
inline void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}
class RemoteReading : public RemoteManagerTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(RemoteReading, OverwritesInOrderAndRejectsBadListsWhole) {
    Values{kTableInts, kGold, kLocked}.Restore();
    // Opened just before the reading, so the logged lines belong to it.
    engine::ScopedLogCapture log;
    Read(GetParam().json);
    const Values v = Values::Now();
    EXPECT_EQ(v.ints, GetParam().ints);
    EXPECT_EQ(v.gold, GetParam().gold);
    EXPECT_EQ(v.locked, GetParam().locked);
    EXPECT_EQ(log.lines() > 0, GetParam().logged) << log.text();
}

// The cases fix the order integers, gold list, locked list. A bad locked list leaves the gold list
// {3, 7} in place, but a bad gold list ends the reading, so the valid locked "8" is not applied. A
// value of the wrong kind keeps its member, and broken JSON changes nothing. Out-of-range integers
// are clamped: 2147483647 gold per level becomes 1000000, a recharge time of 0 becomes 1, and a
// maximum energy of -5 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteReading,
    testing::Values(ReadCase{"everything",
                             std::string("{") + kAllInts +
                                 R"(,"gold_items_levels":" 3 , 7 ,9 ","locked_hole_levels":"8"})",
                             kRemoteInts,
                             {3, 7, 9},
                             {8},
                             false},
                    ReadCase{"someKeys",
                             R"({"max_energy":9,"locked_hole_levels":"-1"})",
                             {60, 10, 100, 2, 9, 75, 1200, 5, 5, 25, 30, 45, 4, 5, 6},
                             kGold,
                             {-1},
                             false},
                    ReadCase{"badLockedList",
                             R"({"gold_items_levels":"3,7","locked_hole_levels":"4,,5"})",
                             kTableInts,
                             {3, 7},
                             kLocked,
                             true},
                    ReadCase{"badGoldListStopsTheReading",
                             std::string("{") + kAllInts +
                                 R"(,"gold_items_levels":"1,x,3","locked_hole_levels":"8"})",
                             kRemoteInts, kGold, kLocked, true},
                    ReadCase{"wrongKindKeepsTheMember", R"({"max_energy":"9","gold_items_levels":5})",
                             kTableInts, kGold, kLocked, true},
                    ReadCase{"notJson", R"({"max_energy":9)", kTableInts, kGold, kLocked, true},
                    ReadCase{"outOfRangeIsClamped",
                             R"({"level_gain_gold":2147483647,"energy_recharge_time":0,"max_energy":-5,)"
                             R"("rate_us_level":-2147483648})",
                             {60, 10, 100, 0, 0, 75, 1, 1000000, 5, 25, 30, 45, 4, 5, 6},
                             kGold,
                             kLocked,
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteManagerTest, ASecondReadingFallsBackToTheFirstReadingsValues) {
    Values{kTableInts, kGold, kLocked}.Restore();
    Read(R"({"max_energy":9,"gold_items_levels":"20"})");
    // An absent integer key falls back to the member's current value, so 9 survives. An absent
    // list key falls back to a fixed default text, so {20} is replaced by the default list.
    Read("{}");
    EXPECT_EQ(RemoteManager::MaxEnergy, 9);
    EXPECT_EQ(RemoteManager::GoldItemLevelIndex, kGold);  // the list default text, not the first reading
}

TEST_F(RemoteManagerTest, TheStartScenesScriptReadsTheClientWhenCreated) {
    engine::RemoteConfig::SetShared(
        engine::RemoteConfig::FromText(R"({"rate_us_level":4})", "remote-config.json"));
    RemoteManager script;
    // Neither sharing a configuration nor constructing the script changes the settings; Awake does
    // the reading. Index 3 of the snapshot is RateUsLevel.
    EXPECT_EQ(RemoteManager::RateUsLevel, saved.ints[3]);  // until the script is created
    script.Awake();
    EXPECT_EQ(RemoteManager::RateUsLevel, 4);
    // The shared configuration is not part of the snapshot, so TearDown would not undo it.
    engine::RemoteConfig::ResetShared();
}
