// What the game reports: every analytics operation's event name and values as written to the
// event log, which events lead to which calls, the log's cap, and the logging back end.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsClients.h"
#include "game/core/LevelData.h"
#include "game/flow/ChallengeEvents.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/DebugAnalytics.h"
#include "game/services/TinyAnalytics.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"
#include "tests/game/services/ServicesFixture.h"

using Game::ManagerSystem::AnalyticsSystem;
using Game::ManagerSystem::DebugAnalytics;
using Game::ManagerSystem::IAnalytics;
using Game::ManagerSystem::TinyAnalytics;
using Json = nlohmann::json;

namespace {

// Runs the analytics system against a real event log in a temporary folder. Tests send game events
// through Frame and read the result back from the log as JSON, so the whole way from event to
// written line is covered.
class Analytics : public ServicesFixture {
  protected:
    Analytics() {
        // The system's own list of back ends is replaced by a single one that writes to this
        // test's log, so one report gives the lines of one back end and line counts can be
        // checked.
        system.analytics.clear();
        system.analytics.push_back(
            std::make_unique<TinyAnalytics>(engine::GameAnalyticsClient(log), engine::AppEventsClient(log)));
        Inject(system);
        system.OnAwake();
        levelEntity = world.CreateEntity();
        // The component holds a pointer to the record and not a copy, which is why the scene name
        // set on the next line is still seen by the system. The starting state is a normal level
        // 10 at stage 0.
        world.Set(levelEntity, LevelDataComponent{&record, 10, 0, LevelType::Normal});
        record.sceneName = "level_010";
        // The stage index is static. It is set here and again in the destructor, so a test that
        // moves to a later stage does not change the next one.
        LevelData::levelStateIndex = 0;
    }
    ~Analytics() override { LevelData::levelStateIndex = 0; }

    // Parses the log's lines in the order they were written. A line that is not valid JSON throws
    // and fails the test.
    std::vector<Json> Lines() {
        std::vector<Json> out;
        for (const std::string& line : log.Lines()) out.push_back(Json::parse(line));
        return out;
    }
    // Changes the level on the existing entity, so the system finds the new values on its next
    // run.
    void SetLevel(int level, LevelType type) {
        world.Get<LevelDataComponent>(levelEntity).level = level;
        world.Get<LevelDataComponent>(levelEntity).levelType = type;
    }
    // Sends the events, makes them this frame's and runs the system once, as the frame passes do:
    // a frame whose events the system does not wait for skips it, so every reported event must wake it.
    template <class... E>
    void Frame(E... events) {
        (Zelvo::Ecs::EventSystem::SendEvent(world, events), ...);
        hub().DispatchEvents();
        // Idle is asked only after the dispatch, when this frame's events are in place. Were it to
        // answer true for an event that should be reported, the line would be missing and the test
        // would fail.
        if (!system.Idle()) Run(system, 1.0f / 60);
        hub().DispatchEvents();
    }

    // Its folder comes from the base class and exists before this member is built. Standing before
    // the system, the log is also destroyed after it, so the back end inside the system never
    // outlives its log.
    engine::AnalyticsEventLog log{dir.path / "events.jsonl"};
    AnalyticsSystem system;
    Zelvo::SceneLevel record;
    engine::ecs::Entity levelEntity;
};

// Calls each operation directly on a back end of its own, without the event system, and compares
// the line it adds with the expected JSON as a whole.
TEST_F(Analytics, EveryOperationWritesItsEventNameAndValues) {
    TinyAnalytics tiny{engine::GameAnalyticsClient(log), engine::AppEventsClient(log)};
    // The call goes through the IAnalytics interface, the same way for each operation.
    struct Case {
        std::function<void(IAnalytics&)> call;
        Json expected;
    };
    // The comparison is exact, so an extra member fails it too: LevelSuccess and LevelFail are
    // given a score of 3 and the expected lines carry none. The level stands at the top of the
    // line, while an index or booster type goes under "parameters". Event names are matched letter
    // by letter, and they are not uniform: the boss offer ends in "accepted", the challenge offer
    // in "accept".
    const Case cases[] = {
        {[](IAnalytics& a) { a.LevelStarted(7, "level_007"); },
         {{"service", "game"}, {"call", "level_started"}, {"level", 7}, {"levelName", "level_007"}}},
        {[](IAnalytics& a) { a.LevelSuccess(7, 3, "level_007"); },
         {{"service", "game"}, {"call", "level_completed"}, {"level", 7}, {"levelName", "level_007"}}},
        {[](IAnalytics& a) { a.LevelFail(7, 3, "level_007"); },
         {{"service", "game"}, {"call", "level_failed"}, {"level", 7}, {"levelName", "level_007"}}},
        {[](IAnalytics& a) { a.RewardedResult(OmbraRewardedAdResult::Finished); },
         {{"service", "app"}, {"call", "event"}, {"event", "watch_rewarded"}}},
        {[](IAnalytics& a) { a.BossOfferResult(true, 12); },
         {{"service", "game"}, {"call", "event"}, {"event", "boss_offer_accepted"}, {"level", 12}}},
        {[](IAnalytics& a) { a.BossOfferResult(false, 12); },
         {{"service", "game"}, {"call", "event"}, {"event", "boss_offer_reject"}, {"level", 12}}},
        {[](IAnalytics& a) { a.BossLevelStart(12, 2); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "boss_start"},
          {"level", 12},
          {"parameters", {{"level_index", 2}}}}},
        {[](IAnalytics& a) { a.BossLevelSuccess(12, 2); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "boss_success"},
          {"level", 12},
          {"parameters", {{"level_index", 2}}}}},
        {[](IAnalytics& a) { a.BossLevelFail(12, 2); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "boss_fail"},
          {"level", 12},
          {"parameters", {{"level_index", 2}}}}},
        {[](IAnalytics& a) { a.ChallengeOfferResult(true, 4); },
         {{"service", "game"}, {"call", "event"}, {"event", "challenge_offer_accept"}, {"level", 4}}},
        {[](IAnalytics& a) { a.ChallengeOfferResult(false, 4); },
         {{"service", "game"}, {"call", "event"}, {"event", "challenge_offer_reject"}, {"level", 4}}},
        {[](IAnalytics& a) { a.ChallengeStart(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "challenge_start"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) { a.ChallengeSuccess(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "challenge_success"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) { a.ChallengeFail(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "challenge_fail"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) { a.ChallengeUnlock(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "challenge_unlock"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) { a.ChallengePlayTap(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "challenge_play_tap"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) { a.TapChallengeLiveEnd(12, 3); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "tap_challenge_live_end"},
          {"level", 12},
          {"parameters", {{"level_index", 3}}}}},
        {[](IAnalytics& a) {
             // The booster type is written as the name of its enumerator, so renaming the
             // enumerator would change the reported value.
             a.BoosterUsedEvent(12, {{}, BoosterType::ScrewBooster});
         },
         {{"service", "game"},
          {"call", "event"},
          {"event", "booster_used"},
          {"level", 12},
          {"parameters", {{"booster_type", "ScrewBooster"}}}}},
        {[](IAnalytics& a) {
             a.BoosterPurchasedEvent(12, {{}, BoosterType::StickBooster});
         },
         {{"service", "game"},
          {"call", "event"},
          {"event", "booster_purchased"},
          {"level", 12},
          {"parameters", {{"booster_type", "StickBooster"}}}}},
        {[](IAnalytics& a) { a.GoldItemRemovedEvent(12, {}); },
         {{"service", "game"}, {"call", "event"}, {"event", "gold_item_removed"}, {"level", 12}}},
        {[](IAnalytics& a) { a.EnergyPurchasedEvent(12, {}); },
         {{"service", "game"}, {"call", "event"}, {"event", "energy_purchase"}, {"level", 12}}},
        {[](IAnalytics& a) { a.LevelStateCompleteEvent(12, 1); },
         {{"service", "game"},
          {"call", "event"},
          {"event", "level_state_complete"},
          {"level", 12},
          {"parameters", {{"level_state_index", 1}}}}},
    };
    for (const Case& c : cases) {
        // The log keeps growing over the cases, so each call is measured against the count before
        // it. Requiring exactly one more line catches a call that writes nothing as well as one
        // that writes twice.
        const size_t before = log.Lines().size();
        c.call(tiny);
        const std::vector<Json> lines = Lines();
        ASSERT_EQ(lines.size(), before + 1) << c.expected.dump();
        // The order of the members in the line does not matter here, since JSON objects compare by
        // key and value.
        EXPECT_EQ(lines.back(), c.expected);
    }
    // Integers stay integers and names stay text.
    EXPECT_TRUE(Lines().back()["parameters"]["level_state_index"].is_number_integer());
}

TEST_F(Analytics, MilestoneLevelsAlsoReportToTheAppServiceWhenTheyStart) {
    // The fixture's level is 10, which is a milestone: one start gives a game line first and an
    // app line second. The app event is named level_completed_10 although it is sent at the start.
    Frame(LevelStartedEvent{});
    std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "level_started");
    EXPECT_EQ(lines[0]["level"], 10);
    EXPECT_EQ(lines[0]["levelName"], "level_010");
    EXPECT_EQ(lines[1], (Json{{"service", "app"}, {"call", "event"}, {"event", "level_completed_10"}}));

    SetLevel(25, LevelType::Normal);
    // Two starts in one frame add a single line, which brings the total from 2 to 3.
    Frame(LevelStartedEvent{}, LevelStartedEvent{});
    lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << "level 25 is no milestone, and one start per frame";
    EXPECT_EQ(lines[2]["level"], 25);
}

TEST_F(Analytics, ALaterStageStartsSilentlyAndReportsItsCompletionWithItsIndex) {
    // At stage 1 the start of play is not a new level start, so no level_started line may appear.
    // The same index must then come back in the report of the completed stage.
    LevelData::levelStateIndex = 1;
    Frame(LevelStartedEvent{});
    EXPECT_TRUE(log.Lines().empty());
    Frame(LevelStateSuccessEvent{});
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_state_complete");
    EXPECT_EQ(lines[0]["parameters"]["level_state_index"], 1);
}

TEST_F(Analytics, ABossWinReportsTheBossNumberAsIndexAndTheSavedCounterAsLevel) {
    // The loop runs seven times and raises the saved level from 1 to 8. The boss number is set to
    // 3, a different value, so a mix-up of the two would show in the line.
    for (int i = 1; i < 8; ++i) dataManager->LevelUp();
    SetLevel(3, LevelType::Boss);
    Frame(LevelSuccessEvent{});
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "boss_success");
    EXPECT_EQ(lines[0]["level"], 8);
    EXPECT_EQ(lines[0]["parameters"]["level_index"], 3);
}

TEST_F(Analytics, OnlyAWatchedRewardedAdReachesTheAppService) {
    // Both results arrive in the same frame and neither may be reported. The finished one that
    // follows shows that the path to the log does work.
    Frame(OmbraRewardedAdResultEvent{{}, OmbraRewardedAdResult::Skipped},
          OmbraRewardedAdResultEvent{{}, OmbraRewardedAdResult::Failed});
    EXPECT_TRUE(log.Lines().empty());
    Frame(OmbraRewardedAdResultEvent{{}, OmbraRewardedAdResult::Finished});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "watch_rewarded");
}

// Sends nine kinds of event in a single frame and expects one line for each, in a fixed order.
TEST_F(Analytics, EventsOfTheFrameReachTheirOperations) {
    Frame(LevelFailEvent{}, BossOfferResultEvent{{}, true}, ChallengeLevelUnlockEvent{{}, 2},
          ChallengeLevelTapPlayEvent{{}, 2}, ChallengeTapLivesEndEvent{{}, 2},
          BoosterUsedEvent{{}, BoosterType::StickBooster},
          BoosterPurchasedEvent{{}, BoosterType::ScrewBooster}, GoldItemRemovedEvent{},
          EnergyPurchasedEvent{});
    std::vector<std::string> calls;
    // The level_failed line has no "event" member, so its "call" is used as its name. The fallback
    // is worked out for each line, which means each must have a "call".
    for (const Json& line : Lines()) calls.push_back(line.value("event", line["call"].get<std::string>()));
    EXPECT_EQ(calls, (std::vector<std::string>{"level_failed", "boss_offer_accepted", "challenge_unlock",
                                               "challenge_play_tap", "tap_challenge_live_end", "booster_used",
                                               "booster_purchased", "gold_item_removed", "energy_purchase"}));
    EXPECT_EQ(Lines()[2]["level"], 1) << "challenge taps carry the saved level counter";
    EXPECT_EQ(Lines()[5]["level"], 10) << "boosters carry the level being played";
}

TEST_F(Analytics, ARoadMapLevelEndReportsNothingAndAnUnknownLevelTypeIsAnError) {
    // A road map is no level to report on, so neither its success nor its start may leave a line.
    SetLevel(0, LevelType::RoadMap);
    Frame(LevelSuccessEvent{}, LevelStartedEvent{});
    EXPECT_TRUE(log.Lines().empty());
    // The value 9 is cast in to stand outside the known level types. Such a type has to throw and
    // must not be passed over in silence like the road map.
    SetLevel(3, static_cast<LevelType>(9));
    // Takes the steps by hand instead of through Frame, so that the expected exception is tied to
    // OnUpdate alone.
    Zelvo::Ecs::EventSystem::SendEvent(world, LevelSuccessEvent{});
    hub().DispatchEvents();
    world.Commit();
    EXPECT_THROW(system.OnUpdate(0), std::logic_error);
}

// Two lines of 40 characters, each with its line end, come to about 82 bytes and fit under the cap
// of 100. A third would make about 123, so the two move to the ".1" file first and the log starts
// again with the third alone. Lines reads only the current file, hence the count of 1.
TEST(AnalyticsEventLog, PastItsCapTheLogMovesAsideAndStartsAgain) {
    TempFolder dir;
    engine::AnalyticsEventLog log(dir.path / "events.jsonl", 100);
    const std::string line(40, 'x');
    log.Append(line);
    log.Append(line);
    EXPECT_EQ(log.Lines().size(), 2u);
    log.Append(line);  // would pass 100 bytes
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "events.jsonl.1"));
    EXPECT_LE(std::filesystem::file_size(dir.path / "events.jsonl.1"), 100u);
}

// Removes the file, then the whole folder, while the log is in use. On POSIX systems a write to a
// deleted file that is still open succeeds but the text is lost, so the log has to notice the
// removal itself before it appends.
TEST(AnalyticsEventLog, AFileRemovedBetweenLinesIsStartedAgainWithoutLosingALine) {
    TempFolder dir;
    const auto file = dir.path / "events.jsonl";
    engine::AnalyticsEventLog log(file);
    log.Prepare();
    EXPECT_TRUE(std::filesystem::exists(file));  // made at the start, not by the first event
    log.Append("{\"n\":1}");
    // Puts the first line on disk before the file is removed, so that it goes with the file and
    // only the second line is expected afterwards.
    log.Flush();
    std::filesystem::remove(file);
    log.Append("{\"n\":2}");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"{\"n\":2}"});
    // Its whole folder replaced, as a fresh start of the game does.
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directories(dir.path);
    log.Append("{\"n\":3}");
    // A second line after the restart shows that the log goes on with the new file and does not
    // begin again at each append.
    log.Append("{\"n\":4}");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"{\"n\":3}", "{\"n\":4}"}));
}

// The debug back end writes to the normal log, not to the event log. The expected texts fix its
// format: the operation name, then each label with a space before the colon, and truth values
// written as "False".
TEST(DebugAnalyticsLines, CarryTheOperationNameAndItsLabelledValues) {
    // The capture takes in Info messages, and it must be open before the first call.
    engine::ScopedLogCapture capture(engine::LogLevel::Info);
    DebugAnalytics debug;
    debug.LevelSuccess(4, 0, "level_004");
    debug.BossOfferResult(false, 9);
    debug.BoosterUsedEvent(4, {{}, BoosterType::UnlockingBooster});
    debug.LevelStateCompleteEvent(4, 2);
    EXPECT_NE(capture.text().find("LevelSuccess Level :4 Score :0 LevelName :level_004"), std::string::npos);
    EXPECT_NE(capture.text().find("BossOfferResult IsAccepted :False Level :9"), std::string::npos);
    EXPECT_NE(capture.text().find("BoosterUsedEvent Level :4 Booster :UnlockingBooster"), std::string::npos);
    EXPECT_NE(capture.text().find("LevelStateCompleteEvent Level :4 LevelStateIndex :2"), std::string::npos);
}

}  // namespace
