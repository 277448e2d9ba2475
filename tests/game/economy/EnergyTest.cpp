// Energy: the catch-up at a level load and on resume, the count-down, the labels, the refill menu
// and the restart that spends a point. The game's clock is held still at a known time.

#include <chrono>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ApplicationPauseEvent.h"
#include "game/data/DataManagerEvents.h"
#include "game/data/EnergyTime.h"
#include "game/economy/EnergyProviders.h"
#include "game/economy/EnergyScreenSystems.h"
#include "game/economy/EnergyTimeSystems.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/RemoteManager.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"
#include "game/ui/HudProviders.h"
#include "tests/game/economy/GameWorldFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::WallClock;

// 2026-06-15 14:05:09 local time.
WallClock::TimePoint Noon() {
    std::tm t{};
    // The tm structure counts years from 1900 and months from 0, so 5 is June.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    // A negative value lets mktime work out whether daylight saving applies, so the local hour
    // stays 14 in any time zone.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class EnergyTest : public GameWorldFixture {
  protected:
    EnergyTest() {
        // These are static members, so they are set again for each test. The expected numbers
        // below rest on them: at most 5 points, one per 1200 seconds, and a refill for 75.
        RemoteManager::MaxEnergy = 5;
        RemoteManager::EnergyRechargeTime = 1200;
        RemoteManager::EnergyPrice = 75;
        now = Noon();
        // The source reads the member at each call, so a test moves the clock by changing now. It
        // captures this, so the destructor has to reset the clock before the fixture is gone.
        WallClock::SetSource([this] { return now; });
        countLabel = &Object<engine::ui::Text>("Count");
        timeLabel = &Object<engine::ui::Text>("Time");
        world.Set(world.CreateEntity(), EnergyTextComponent{countLabel});
        world.Set(world.CreateEntity(), EnergyTimeTextComponent{timeLabel});
    }
    ~EnergyTest() override { WallClock::Reset(); }

    // A record stamped before, with `points` and the given last-gain text.
    void Saved(int points, const std::string& lastGain) {
        // Written straight into the record, so no energy event is sent; Save then stores it for
        // managers made later.
        Zelvo::EnergyData& energy = dataManager->GameData.energyData;
        energy.currentEnergy = points;
        energy.lastEnergyTime = lastGain;
        energy.saved = true;
        dataManager->Save();
    }
    std::string Ago(std::chrono::seconds s) { return Zelvo::EnergyTime::Format(now - s); }

    // The level loads: the catch-up runs as its world is made, then one frame shows the labels.
    void LoadLevel() {
        // The catch-up comes first because it settles the points and the count-down that the other
        // two systems work with. The frame of length 0 fills the labels without using up any time.
        Add<EnergyCreateSystem>().OnAwake();
        Add<EnergyTimeSystem>();
        Add<EnergyUISystem>();
        Frame(0);
    }
    float countDown() {
        // Stays -1 when no count-down component exists, a value the tests never expect, so a
        // missing component fails the comparison.
        float t = -1;
        Zelvo::Ecs::Query<EnergyTimeComponent>(world).ForEach(
            [&](engine::ecs::Entity, EnergyTimeComponent& c) { t = c.time; });
        return t;
    }
    int energy() const { return dataManager->GameData.energyData.currentEnergy; }
    const std::string& lastGain() const { return dataManager->GameData.energyData.lastEnergyTime; }

    WallClock::TimePoint now;
    engine::ui::Text* countLabel = nullptr;
    engine::ui::Text* timeLabel = nullptr;
};

// One row gives the record before the load and what must hold after it. Either since or stampText
// supplies the old stamp; a non-null stampText wins.
struct CatchUpCase {
    const char* name;
    bool saved;
    int points;
    std::chrono::seconds since;  // last gain this long before now (negative: the clock went back)
    const char* stampText;       // a stamp that is not a time, in place of `since`
    int pointsAfter;
    bool stampedNow;  // lastEnergyTime becomes now; otherwise it stays as it was
    float countDown;
    const char* timeLabel;
};

void PrintTo(const CatchUpCase& c, std::ostream* os) {
    *os << c.name;
}

class EnergyCatchUpTest : public EnergyTest, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(EnergyCatchUpTest, AtALevelLoad) {
    const CatchUpCase& c = GetParam();
    const std::string stamp = c.stampText ? std::string(c.stampText) : Ago(c.since);
    // A row with saved false leaves the record as new, which is how the very first start looks.
    if (c.saved) Saved(c.points, stamp);

    LoadLevel();
    EXPECT_EQ(energy(), c.pointsAfter);
    EXPECT_EQ(lastGain(), c.stampedNow ? Zelvo::EnergyTime::Format(now) : stamp);
    EXPECT_TRUE(dataManager->GameData.energyData.saved);
    EXPECT_FLOAT_EQ(countDown(), c.countDown);
    EXPECT_EQ(countLabel->text, std::to_string(c.pointsAfter));
    EXPECT_EQ(timeLabel->text, c.timeLabel);
    // A second manager on the same store reads only what was written, so this fails if the
    // catch-up changed just the memory.
    EXPECT_EQ(Zelvo::DataManager(world, *store).GameData.energyData, dataManager->GameData.energyData)
        << "what the catch-up gave is saved";
}

// With 1200 seconds a point, 45 minutes is 2700 seconds: two points, and 300 seconds into the
// next, which leaves 900. Ten minutes gives no point and leaves 600. A clock set back by 100
// seconds counts as -100 elapsed, so 1300 remain, shown as 21:40. An unreadable stamp gives no
// points and starts a full cycle. A count at or above the maximum is neither raised nor cut, and
// its stamp stays.
INSTANTIATE_TEST_SUITE_P(
    Energy, EnergyCatchUpTest,
    testing::Values(CatchUpCase{"FirstStartEver", false, 0, 0s, nullptr, 5, true, 1200, "MAX"},
                    // Two points are due, capped at five; the count is full, so the label says so.
                    CatchUpCase{"FortyFiveMinutesAway", true, 3, 45min, nullptr, 5, true, 900, "MAX"},
                    CatchUpCase{"TenMinutesAway", true, 3, 10min, nullptr, 3, false, 600, "10:00"},
                    CatchUpCase{"ThreeHoursAwayAtFull", true, 5, 3h, nullptr, 5, false, 1200, "MAX"},
                    CatchUpCase{"ClockSetBack100s", true, 3, -100s, nullptr, 3, false, 1300, "21:40"},
                    CatchUpCase{"UnreadableStamp", true, 3, 0s, "garbled", 3, false, 1200, "20:00"},
                    CatchUpCase{"AMonth13", true, 3, 0s, "13/01/2026 10:00:00", 3, false, 1200, "20:00"},
                    CatchUpCase{"AboveTheMaximumAfterARefill", true, 9, 3h, nullptr, 9, false, 1200, "MAX"}),
    [](const testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

TEST_F(EnergyTest, TheSavedStampRoundTripsInTheRecordsOwnForm) {
    EXPECT_EQ(Zelvo::EnergyTime::Format(Noon()), "06/15/2026 14:05:09");
    EXPECT_EQ(Zelvo::EnergyTime::Parse("06/15/2026 14:05:09"), Noon());
    // Beyond missing or trailing text, the list holds month 00 and hour 24, which have the right
    // shape but lie out of range. They must be refused, not carried over into a neighbouring month
    // or day.
    for (const char* bad :
         {"", "06/15/2026", "06/15/2026 14:05:09x", "00/15/2026 14:05:09", "06/15/2026 24:00:00"})
        EXPECT_FALSE(Zelvo::EnergyTime::Parse(bad).has_value()) << bad;
}

TEST_F(EnergyTest, TheCountDownGivesAPointEachCycleAndKeepsCyclingAtFull) {
    Saved(3, Ago(10min));
    LoadLevel();
    ASSERT_FLOAT_EQ(countDown(), 600);
    Frame(599);
    EXPECT_EQ(energy(), 3);
    EXPECT_EQ(timeLabel->text, "00:01");
    // Frames run the count-down while the stamp comes from the wall clock, and Frame does not move
    // that clock, so the test moves it by hand.
    now += 600s;
    // One second was left, so this frame ends at -0.5. The next cycle starts at 1200, not at
    // 1199.5.
    Frame(1.5f);  // overshoots; the overshoot is dropped
    EXPECT_EQ(energy(), 4);
    EXPECT_EQ(lastGain(), Zelvo::EnergyTime::Format(now));
    EXPECT_FLOAT_EQ(countDown(), 1200);
    EXPECT_EQ(timeLabel->text, "20:00");

    Frame(1200);
    EXPECT_EQ(energy(), 5);
    Frame(1200);
    EXPECT_EQ(energy(), 5) << "no point above the maximum";
    EXPECT_FLOAT_EQ(countDown(), 1200) << "the cycle runs on at full";
    EXPECT_EQ(timeLabel->text, "MAX");
}

// The labels are set every frame but change only with what they show: within a second the
// count-down's text stays, across one it moves, and a label changed behind their back is put right.
TEST_F(EnergyTest, TheLabelsFollowEachSecondOfTheCountDownAndEachChangeOfTheCount) {
    Saved(3, Ago(10min));
    LoadLevel();
    EXPECT_EQ(timeLabel->text, "10:00");
    // The label cuts fractions instead of rounding: 599.6 shows 09:59, 599.1 still does, and 598.9
    // shows 09:58.
    Frame(0.4f);
    EXPECT_EQ(timeLabel->text, "09:59");
    Frame(0.5f);
    EXPECT_EQ(timeLabel->text, "09:59");
    Frame(0.2f);
    EXPECT_EQ(timeLabel->text, "09:58");
    timeLabel->text = "stale";
    countLabel->text = "stale";
    Frame(0);
    EXPECT_EQ(timeLabel->text, "09:58");
    EXPECT_EQ(countLabel->text, "3");
    dataManager->EarnEnergy(2);
    Frame(0);
    EXPECT_EQ(countLabel->text, "5");
    EXPECT_EQ(timeLabel->text, "MAX");
    // Dropping below the maximum brings the time back. It is still 09:58, because the frames of
    // length 0 left the count-down at 598.9.
    dataManager->EarnEnergy(-1);
    Frame(0);
    EXPECT_EQ(countLabel->text, "4");
    EXPECT_EQ(timeLabel->text, "09:58");
}

TEST_F(EnergyTest, AResumeCatchesUpButLeavesTheRunningCountDown) {
    Saved(1, Ago(5min));
    LoadLevel();
    // The load left 1200 - 300 = 900 seconds, and this frame takes 60. A count-down rebuilt on
    // resume would read 600 instead of 840, so the last check can tell the two apart.
    Frame(60);  // 14 minutes left
    ASSERT_FLOAT_EQ(countDown(), 840);

    // Away for 45 minutes: the last gain was 50 minutes ago, two points are due.
    now += 45min;
    Send(Zelvo::Ecs::ApplicationPauseEvent{.pauseStatus = true});
    Dispatch();
    Frame(0);
    EXPECT_EQ(energy(), 1) << "going to the background changes nothing";
    Send(Zelvo::Ecs::ApplicationPauseEvent{.pauseStatus = false});
    Dispatch();
    Frame(0);
    EXPECT_EQ(energy(), 3);
    EXPECT_EQ(lastGain(), Zelvo::EnergyTime::Format(now));
    // The resume runs the same catch-up as a load but must not create a second count-down beside
    // the running one.
    EXPECT_EQ(Count<EnergyTimeComponent>(), 1);
    EXPECT_FLOAT_EQ(countDown(), 840) << "a resume does not reset a running count-down";
}

class EnergyMenuTest : public EnergyTest {
  protected:
    EnergyMenuTest() {
        menuObject = scene->CreateGameObject("Menu");
        // Starts hidden, so a menu found active later was opened by the code under test.
        menuObject->SetActive(false);
        price = &Object<engine::ui::Text>("Price");
        amount = &Object<engine::ui::Text>("Amount");
        world.Set(world.CreateEntity(), EnergyMenuComponent{menuObject, price, amount});
        Add<EnergyMenuSystem>();
    }
    // A handler runs in a frame; what it sends shows in the next one.
    template <class F>
    void Tap(F handler) {
        handler();
        Dispatch();
        // Read after the dispatch makes the events visible and before the frame runs the systems.
        // All four flags are overwritten at each tap, so they describe the latest one only.
        seenOpen = Zelvo::Ecs::EventSystem::HasEvent<OpenEnergyMenu>(world);
        seenRestart = Zelvo::Ecs::EventSystem::HasEvent<LevelRestartEvent>(world);
        seenRefused = Zelvo::Ecs::EventSystem::HasEvent<NotEnoughMoneyEvent>(world);
        seenPurchase = Zelvo::Ecs::EventSystem::HasEvent<EnergyPurchasedEvent>(world);
        Frame(0);
    }

    engine::GameObject* menuObject = nullptr;
    engine::ui::Text* price = nullptr;
    engine::ui::Text* amount = nullptr;
    bool seenOpen = false, seenRestart = false, seenRefused = false, seenPurchase = false;
};

TEST_F(EnergyMenuTest, ThePlusOpensTheMenuOnlyBelowTheMaximum) {
    Saved(5, Ago(1min));
    Tap(EnergyMenuProvider::OpenMenu);
    EXPECT_FALSE(seenOpen);
    EXPECT_FALSE(menuObject->activeSelf());

    Saved(4, Ago(1min));
    Tap(EnergyMenuProvider::OpenMenu);
    EXPECT_TRUE(seenOpen);
    EXPECT_TRUE(menuObject->activeSelf());
    EXPECT_EQ(price->text, "75");
    // The amount is the full set of five, not the single point missing at four, which matches what
    // the refill adds.
    EXPECT_EQ(amount->text, "+5");
    Tap(EnergyMenuProvider::CloseMenu);
    EXPECT_FALSE(menuObject->activeSelf());
}

TEST_F(EnergyMenuTest, ARefillAddsAFullSetOnTopForGoldAndIsRefusedForTooLittle) {
    Saved(0, Ago(1min));
    // Five short of the price of 75. The balance is set directly, so no money event is sent.
    dataManager->GameData.money = 70;
    Tap(EnergyMenuProvider::OpenMenu);
    Tap(EnergyMenuProvider::RewardButton);
    EXPECT_TRUE(seenRefused);
    EXPECT_FALSE(seenPurchase);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(dataManager->GameData.money, 70);
    EXPECT_TRUE(menuObject->activeSelf()) << "the menu stays open for another try";

    // Exactly the price is enough, and the balance ends at 0. The menu is still open from the
    // refused try, so it is not opened again.
    dataManager->GameData.money = 75;
    Saved(4, Ago(1min));
    Tap(EnergyMenuProvider::RewardButton);
    EXPECT_TRUE(seenPurchase);
    EXPECT_EQ(energy(), 9) << "four points become nine";
    EXPECT_EQ(dataManager->GameData.money, 0);
    EXPECT_FALSE(menuObject->activeSelf());
    EXPECT_EQ(Zelvo::DataManager(world, *store).GameData.energyData.currentEnergy, 9) << "saved";
}

TEST_F(EnergyMenuTest, RestartSpendsAPointAndWithNoneLeftOpensTheMenuInstead) {
    Saved(1, Ago(1min));
    // The restart takes the last point, 1 to 0, which sets up the second tap: the same button then
    // finds nothing to spend.
    Tap(InGameMenuProvider::Restart);
    EXPECT_TRUE(seenRestart);
    EXPECT_FALSE(seenOpen);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(Zelvo::DataManager(world, *store).GameData.energyData.currentEnergy, 0) << "saved";

    Tap(InGameMenuProvider::Restart);
    EXPECT_FALSE(seenRestart) << "nothing restarts at 0";
    EXPECT_TRUE(seenOpen);
    EXPECT_TRUE(menuObject->activeSelf());
    EXPECT_EQ(energy(), 0) << "nothing spent";
}

}  // namespace
