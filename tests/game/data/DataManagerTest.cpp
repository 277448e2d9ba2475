/*
 * Drives DataManager through its public calls and checks the record in memory, the text stored
 * under the Save key and the events on the hub. A call such as EarnMoney changes GameData and
 * writes the record as JSON; a manager made by Fresh() afterwards reads that text back, so
 * comparing the two shows what was really stored. Events become readable only after the hub
 * dispatches them. The parameterized part at the end plants unreadable texts under the same key
 * and follows them into their backup keys.
 */
#include <limits>
#include <regex>

#include "engine/core/Log.h"
#include "game/data/DataManagerEvents.h"
#include "tests/game/data/DataManagerFixture.h"

using Zelvo::Data;
using Zelvo::DataManager;
using Zelvo::LevelStateHolder;
using Zelvo::LevelStates;

namespace {
// Compared as a whole string, so member names, their order and the default values are all pinned.
// A new Data member or a changed default needs a matching edit here.
const char* kNewRecordText =
    R"({"level":1,"money":0,"hapticActive":true,"challengeLevelCountIndex":1,)"
    R"("energyData":{"currentEnergy":0,"lastEnergyTime":"","saved":false},)"
    R"("bossLevelOfferList":[],"challengeLevelIndexes":[],"challengeLevelStates":[],)"
    R"("stickRemoveBoosterCount":1,"screwRemoveBoosterCount":1,"isStickRemoveBoosterActive":false,)"
    R"("isScrewRemoveBoosterActive":false,"showRateUsActive":true})";
}

using DataManagerTest = DataManagerFixture;

TEST_F(DataManagerTest, FirstRunStartsFromANewRecordAndStoresNothingUntilAChange) {
    DataManager manager = Fresh();
    EXPECT_EQ(manager.GameData, Data{});
    EXPECT_FALSE(Stored());
    manager.LevelUp();
    EXPECT_EQ(Fresh().GameData.level, 2);
    EXPECT_EQ(DataManager::ToText(Data{}), kNewRecordText);
}

TEST_F(DataManagerTest, RecordReadsBackFieldForField) {
    Data sparse;  // empty lastEnergyTime and empty lists
    sparse.level = 12;
    sparse.money = 40;
    sparse.hapticActive = false;
    sparse.energyData.currentEnergy = 3;
    sparse.energyData.saved = true;
    sparse.showRateUsActive = false;

    Data full = sparse;
    full.energyData.lastEnergyTime = "03/07/2024 14:05:09";
    // The repeated 10 shows that the list keeps duplicates and order.
    full.bossLevelOfferList = {5, 10, 10};
    full.challengeLevelIndexes = {2};
    // The escaped quotes test string escaping, and 1.1f, which has no exact binary form, must come
    // back as the same float after its trip through decimal text.
    full.challengeLevelStates = {{"Challenge 1", LevelStates::Success, 14, 31.25f},
                                 {"Challenge \"2\"", LevelStates::Fail, 0, 1.1f}};
    full.isScrewRemoveBoosterActive = true;

    for (const Data& record : {sparse, full}) {
        DataManager manager = Fresh();
        manager.GameData = record;
        manager.Save();
        EXPECT_EQ(Fresh().GameData, record) << *Stored();
    }
    EXPECT_NE(Stored()->find(R"("levelState":4)"), std::string::npos);  // enumerations as integers
}

TEST_F(DataManagerTest, MembersMissingFromTheTextKeepTheNewRecordValues) {
    // The gap is tested at both depths: money is missing from the record, and lastEnergyTime and
    // saved are missing from the nested object.
    store->SetString("Save", R"({"level":7,"energyData":{"currentEnergy":2}})");
    Data expected;
    expected.level = 7;
    expected.energyData.currentEnergy = 2;
    EXPECT_EQ(Fresh().GameData, expected);
}

TEST_F(DataManagerTest, EveryChangeIsStoredAndAnnouncedNextFrame) {
    DataManager manager = Fresh();
    manager.EarnMoney(30);
    manager.EarnMoney(-45);  // spending more than the balance goes negative; callers check first
    manager.EarnEnergy(5);
    manager.EarnEnergy(-1);
    manager.EarnScrewRemoveBooster(2);
    manager.EarnStickRemoveBooster(-1);
    manager.ActivateScrewRemoveBooster();
    manager.ActivateStickRemoveBooster();
    manager.ChallengeIndexUp();
    manager.DeactivateRateUs();
    EXPECT_FALSE(hub().HasEvent<MoneyUpdateEvent>());

    // Starting from a new record: money 0 + 30 - 45 = -15, energy 0 + 5 - 1 = 4, screw boosters 1
    // + 2 = 3, stick boosters 1 - 1 = 0, challenge count 1 + 1 = 2.
    Data expected;
    expected.money = -15;
    expected.energyData.currentEnergy = 4;
    expected.screwRemoveBoosterCount = 3;
    expected.stickRemoveBoosterCount = 0;
    expected.isScrewRemoveBoosterActive = expected.isStickRemoveBoosterActive = true;
    expected.challengeLevelCountIndex = 2;
    expected.showRateUsActive = false;
    EXPECT_EQ(manager.GameData, expected);
    // A negative balance is no balance the next scene starts from: it reads back as 0.
    Data reloaded = expected;
    reloaded.money = 0;
    EXPECT_EQ(Fresh().GameData, reloaded);

    hub().DispatchEvents();
    // An event carries the total as it stood at its own change, so the first still says 30
    // although the balance is -15 by the time it is read.
    const auto& money = hub().ListenEvent<MoneyUpdateEvent>();
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0].totalMoney, 30);
    EXPECT_EQ(money[1].totalMoney, -15);
    EXPECT_EQ(money[1].amount, -45);
    const auto& energy = hub().ListenEvent<EnergyUpdateEvent>();
    ASSERT_EQ(energy.size(), 2u);
    EXPECT_EQ(energy[1].totalEnergy, 4);
    EXPECT_EQ(energy[1].amount, -1);
    EXPECT_EQ(hub().ListenEvent<ScrewRemoveBoosterUpdateEvent>().size(), 1u);
    EXPECT_EQ(hub().ListenEvent<StickRemoveBoosterUpdateEvent>().size(), 1u);
}

TEST_F(DataManagerTest, BalancesAndCountersStopAtTheEndsOfTheirRangeInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    DataManager manager = Fresh();
    manager.EarnMoney(kMax);  // a remote reward of 2147483647
    manager.EarnMoney(kMax);
    manager.EarnEnergy(kMax);
    manager.EarnEnergy(1);
    // The booster counts start at 1, so a single gain of kMax already passes the end of the range.
    manager.EarnScrewRemoveBooster(kMax);
    manager.EarnStickRemoveBooster(kMax);
    manager.GameData.level = kMax;
    manager.LevelUp();
    EXPECT_EQ(manager.GameData.money, kMax);
    EXPECT_EQ(manager.GameData.energyData.currentEnergy, kMax);
    EXPECT_EQ(manager.GameData.screwRemoveBoosterCount, kMax);
    EXPECT_EQ(manager.GameData.stickRemoveBoosterCount, kMax);
    EXPECT_EQ(manager.GameData.level, kMax);
    EXPECT_EQ(Fresh().GameData, manager.GameData);  // the stored record holds the same, not a wrapped one
    // Three steps are needed to pass the lower end: the first brings the balance to 0, the second
    // to -2147483647, and the third would go below -2147483648, where it stops.
    manager.EarnMoney(-kMax);
    manager.EarnMoney(-kMax);
    manager.EarnMoney(-kMax);
    EXPECT_EQ(manager.GameData.money, std::numeric_limits<int>::min());
}

// The stamp changes only the record in memory. It reaches the store with the next save, so a
// caller that wants both stored together stamps first and then calls EarnEnergy.
TEST_F(DataManagerTest, TimeEnergyEarnStampsTheTimeButLeavesStoringToEarnEnergy) {
    DataManager manager = Fresh();
    manager.TimeEnergyEarn();
    // Only the shape of the stamp is checked, because this fixture does not hold the clock still.
    EXPECT_TRUE(std::regex_match(manager.GameData.energyData.lastEnergyTime,
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << manager.GameData.energyData.lastEnergyTime;
    EXPECT_TRUE(manager.GameData.energyData.saved);
    EXPECT_FALSE(Stored());
    manager.EarnEnergy(5);
    EXPECT_EQ(Fresh().GameData.energyData, manager.GameData.energyData);
}

TEST_F(DataManagerTest, BossOffersAreRememberedAcrossScenesAndRestarts) {
    // Each Fresh() here is a temporary manager, so the offer can reach the next one only through
    // the store.
    Fresh().OfferedBossLevel(8);
    EXPECT_TRUE(Fresh().IsBossLevelOffered(8));
    EXPECT_FALSE(Fresh().IsBossLevelOffered(9));
    store = std::make_unique<engine::SettingsStore>(dir.path / "s.db");  // the program restarts
    EXPECT_TRUE(Fresh().IsBossLevelOffered(8));
}

TEST_F(DataManagerTest, ChallengeStatesAreFoundByTheirFirstEntry) {
    DataManager manager = Fresh();
    // Adding does not look for an existing name: the second C1 is appended as its own entry, and
    // the update below changes only the first.
    manager.AddChallengeLevelState({"C1", LevelStates::LockNeedMoney, 0, 0});
    manager.AddChallengeLevelState({"C1", LevelStates::Unlock, 0, 0});
    manager.AddChallengeLevelState({"C2", LevelStates::Unlock, 0, 0});
    EXPECT_EQ(manager.GameData.challengeLevelStates.size(), 3u);

    manager.UpdateChallengeLevelState({"C1", LevelStates::Success, 12, 40.5f});
    LevelStateHolder got;
    ASSERT_TRUE(Fresh().GetChallengeLevelState("C1", got));
    EXPECT_EQ(got, (LevelStateHolder{"C1", LevelStates::Success, 12, 40.5f}));
    EXPECT_EQ(manager.GameData.challengeLevelStates[1].levelState, LevelStates::Unlock);
    EXPECT_FALSE(manager.GetChallengeLevelState("c1", got));  // ordinal comparison
    // A failed lookup resets the output argument; it still held the C1 state from the lookup
    // before.
    EXPECT_EQ(got, LevelStateHolder{});

    // With the key gone, the record read at the end can only have been written by the update that
    // finds no match.
    store->DeleteKey("Save");
    {
        engine::ScopedLogCapture log(engine::LogLevel::Info);
        manager.UpdateChallengeLevelState({"Nope", LevelStates::Fail, 1, 1});
        EXPECT_NE(log.text().find(" hata "), std::string::npos);
    }
    EXPECT_EQ(Fresh().GameData, manager.GameData);  // stored anyway, unchanged
}

struct CorruptCase {
    const char* name;
    const char* text;
};
inline void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class UnreadableSave : public DataManagerFixture, public testing::WithParamInterface<CorruptCase> {};

TEST_P(UnreadableSave, IsKeptUnderABackupKeyAndTheGameStartsFromANewRecord) {
    const std::string text = GetParam().text;
    store->SetString("Save", text);
    // The capture has to begin before the manager is made, because the constructor reads the text
    // and logs the error.
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    DataManager manager = Fresh();
    EXPECT_EQ(manager.GameData, Data{});
    EXPECT_EQ(log.lines(), 1) << log.text();

    const auto backups = store->Keys(DataManager::kCorruptKeyPrefix);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(store->GetString(backups[0]), text);
    EXPECT_NE(log.text().find(backups[0]), std::string::npos) << log.text();
    EXPECT_EQ(Stored(), text);  // untouched until the next change

    // The first change writes a new record over the bad text, with 0 + 5 coins. From then on the
    // backup key holds the only copy of the old text.
    manager.EarnMoney(5);
    EXPECT_EQ(Fresh().GameData.money, 5);
    EXPECT_EQ(store->GetString(backups[0]), text);

    // The same bad text read at every scene start (and every report) is kept once; another bad
    // text, even in the same second, gets its own key.
    store->SetString("Save", text);
    for (int load = 0; load < 50; ++load) Fresh();
    EXPECT_EQ(store->Keys(DataManager::kCorruptKeyPrefix).size(), 1u);
    // The added space makes a different text without mending it, so a second backup is due.
    store->SetString("Save", text + " ");
    Fresh();
    EXPECT_EQ(store->Keys(DataManager::kCorruptKeyPrefix).size(), 2u);
}

// One unreadable part rejects the whole record, even where level 3 could have been read. In
// tooBig, 4294967296 is 2^32: it does not fit a 32-bit int and would wrap to 0 if it were cut
// down.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableSave,
    testing::Values(CorruptCase{"notJson", "level=3"}, CorruptCase{"torn", R"({"level":3,"mon)"},
                    CorruptCase{"array", "[1,2]"}, CorruptCase{"wrongType", R"({"level":"three"})"},
                    CorruptCase{"tooBig", R"({"money":4294967296})"},
                    CorruptCase{"unknownMember", R"({"level":3,"gems":9})"},
                    CorruptCase{"badNested", R"({"challengeLevelStates":[{"levelName":1}]})"}),
    [](const auto& info) { return std::string(info.param.name); });
