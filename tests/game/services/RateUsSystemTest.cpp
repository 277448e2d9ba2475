/*
 * Drives the rating prompt through simulated scene loads and checks what it asks of the store,
 * what it logs and what it saves. A load builds a new data manager and system, sends the loaded
 * event and runs one update, which makes the request. The rest happens in a routine held by the
 * helper: the store's answers wait in the main-thread queue until drained, and LateUpdate then
 * resumes the routine. The outcomes, the queue, the helper instance and the remote level are
 * process-wide, so each test starts and ends by resetting them.
 */
#include "game/services/RateUsSystem.h"

#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "framework/utilities/ZelvoMonoHelper.h"
#include "game/services/RemoteManager.h"
#include "game/types/LevelEvents.h"
#include "tests/game/services/ServicesFixture.h"

using engine::ReviewErrorCode;
using engine::ReviewManager;

class RateUsTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ReviewManager::outcomes() = {};
        engine::MainThreadQueue::Shared().Clear();
        RemoteManager::RateUsLevel = 2;
        helper.OnEnable();
    }
    void TearDown() override {
        ReviewManager::outcomes() = {};
        engine::MainThreadQueue::Shared().Clear();
        RemoteManager::RateUsLevel = savedLevel;
        helper.OnDisable();
        Zelvo::ZelvoMonoHelper::Instance = nullptr;
    }
    // A scene start that loads `level`: a new manager and system see the loaded event next frame.
    void LoadScene(int level) {
        NewScene();
        system = std::make_unique<RateUsSystem>();
        Inject(*system);
        hub().SendEvent(LevelLoadedEvent{.level = level});
        hub().DispatchEvents();
        Run(*system, 0.016f);
        hub().DispatchEvents();
    }
    // A few frames: the host drains the store's answers between frames, the helper resumes its
    // routines after every Update.
    void Frames(int count = 3) {
        // Draining comes first so that an answer already queued is visible to the routine in the
        // same pass. After a load, one pass delivers the request's answer and launches the review.
        for (int i = 0; i < count; ++i) {
            engine::MainThreadQueue::Shared().Drain();
            helper.LateUpdate();
        }
    }

    // Initialised when the fixture is constructed, before SetUp writes 2, so it holds the value to
    // put back.
    int savedLevel = RemoteManager::RateUsLevel;
    Zelvo::ZelvoMonoHelper helper;
    std::unique_ptr<RateUsSystem> system;
};

TEST_F(RateUsTest, PromptsOnTheFirstLoadAtTheLevelAndNeverAgain) {
    LoadScene(1);
    EXPECT_EQ(ReviewManager::outcomes().requests, 0);

    {
        engine::ScopedLogCapture log(engine::LogLevel::Info);
        LoadScene(2);  // the road map after level 1 is won
        EXPECT_NE(log.text().find("RequestStoreReview"), std::string::npos);
    }
    EXPECT_EQ(ReviewManager::outcomes().requests, 1);
    EXPECT_FALSE(dataManager->GameData.showRateUsActive);
    Frames();
    EXPECT_EQ(ReviewManager::outcomes().launches, 1);

    LoadScene(2);  // the next level's scene, same saved level
    // A new store over the same file: the cleared flag has to come back from disk for the request
    // count to stay at 1.
    store = std::make_unique<engine::SettingsStore>(dir.path / "s.db");  // and a restart
    LoadScene(2);
    Frames();
    EXPECT_EQ(ReviewManager::outcomes().requests, 1);
}

TEST_F(RateUsTest, FollowsTheRemoteLevel) {
    RemoteManager::RateUsLevel = 5;
    LoadScene(2);
    EXPECT_EQ(ReviewManager::outcomes().requests, 0);
    LoadScene(5);
    EXPECT_EQ(ReviewManager::outcomes().requests, 1);
}

struct ReviewCase {
    const char* name;
    ReviewErrorCode request, launch;
    int launches;
    const char* warning;  // empty: none
};
inline void PrintTo(const ReviewCase& c, std::ostream* os) {
    *os << c.name;
}
class ReviewRoutine : public RateUsTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewRoutine, LogsTheFailingStepsCodeAndIsNotRetried) {
    // Set before the load, because the request is already made during the load's single update.
    ReviewManager::outcomes().request = GetParam().request;
    ReviewManager::outcomes().launch = GetParam().launch;
    LoadScene(2);
    // Capturing starts after the load, so the line counts cover only what the routine logs while
    // it handles the answers.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    Frames();
    EXPECT_EQ(ReviewManager::outcomes().launches, GetParam().launches);
    if (*GetParam().warning) {
        EXPECT_EQ(log.lines(), 1) << log.text();
        EXPECT_NE(log.text().find(GetParam().warning), std::string::npos) << log.text();
    } else {
        EXPECT_EQ(log.lines(), 0) << log.text();
    }
    // The new manager reads the stored record again, which proves the cleared flag was saved and
    // not just changed in memory.
    NewScene();
    EXPECT_FALSE(dataManager->GameData.showRateUsActive);  // cleared before the store answered
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReviewRoutine,
    testing::Values(ReviewCase{"shown", ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1, ""},
                    ReviewCase{"requestFails", ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, 0,
                               "NetworkError"},
                    ReviewCase{"launchFails", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow,
                               1, "ErrorLaunchingFlow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateUsTest, TheRoutineWaitsForEachAnswerAndOutlivesTheSystem) {
    LoadScene(2);
    system.reset();  // the routine belongs to the helper, not the system
    EXPECT_EQ(ReviewManager::outcomes().launches, 0);
    // LateUpdate without a drain resumes the routine while the answer is still queued, so it must
    // go on waiting.
    helper.LateUpdate();  // no answer yet: still waiting
    EXPECT_EQ(ReviewManager::outcomes().launches, 0);
    Frames(1);
    EXPECT_EQ(ReviewManager::outcomes().launches, 1);
}

TEST_F(RateUsTest, WithoutTheHelperNothingIsRequestedAndThePromptIsKept) {
    // Done before the load, so the system finds no instance to run its routine on. It must log one
    // error and leave the flag set.
    helper.OnDisable();
    Zelvo::ZelvoMonoHelper::Instance = nullptr;
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    LoadScene(2);
    EXPECT_EQ(log.lines(), 1);
    EXPECT_EQ(ReviewManager::outcomes().requests, 0);
    EXPECT_TRUE(dataManager->GameData.showRateUsActive);
}
