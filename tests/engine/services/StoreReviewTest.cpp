/*
 * Checks the review flow of ReviewManager, whose answers are delivered through a MainThreadQueue
 * instead of from inside the call. Each test picks outcomes, starts requests and then drains the
 * queue by hand to receive the callbacks.
 */
#include "engine/services/StoreReview.h"

#include <gtest/gtest.h>

using engine::ReviewErrorCode;
using engine::ReviewManager;

class StoreReviewTest : public testing::Test {
  protected:
    // The outcomes and counters are static, so they are cleared on both sides of a test to keep
    // one from changing another.
    void SetUp() override { ReviewManager::outcomes() = {}; }
    void TearDown() override { ReviewManager::outcomes() = {}; }
    engine::MainThreadQueue queue;
};

TEST_F(StoreReviewTest, AnswersArriveOnlyWhenTheQueueIsDrained) {
    ReviewManager manager(queue);
    std::optional<ReviewErrorCode> requested, launched;
    manager.RequestReviewFlow([&](ReviewErrorCode code, std::optional<engine::PlayReviewInfo> info) {
        requested = code;
        // ASSERT_TRUE leaves only this lambda on failure, which is enough to keep the empty info
        // from being dereferenced below.
        ASSERT_TRUE(info);
        manager.LaunchReviewFlow(*info, [&](ReviewErrorCode c) { launched = c; });
    });
    EXPECT_FALSE(requested);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(requested, ReviewErrorCode::NoError);
    EXPECT_FALSE(launched);  // posted while draining: waits for the next drain
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(launched, ReviewErrorCode::NoError);
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ReviewManager::outcomes().requests, 1);
    EXPECT_EQ(ReviewManager::outcomes().launches, 1);
}

TEST_F(StoreReviewTest, ChosenOutcomesAndUnissuedTickets) {
    ReviewManager manager(queue);
    ReviewManager::outcomes().request = ReviewErrorCode::NetworkError;
    std::optional<ReviewErrorCode> requested, launched;
    // Starts as true so that the false checked later must come from the callback.
    bool gotTicket = true;
    manager.RequestReviewFlow([&](ReviewErrorCode code, std::optional<engine::PlayReviewInfo> info) {
        requested = code;
        gotTicket = info.has_value();
    });
    // No request issued ticket -1, so the launch fails although no launch error was chosen. Both
    // answers arrive in the single drain below.
    manager.LaunchReviewFlow(engine::PlayReviewInfo{-1}, [&](ReviewErrorCode c) { launched = c; });
    queue.Drain();
    EXPECT_EQ(requested, ReviewErrorCode::NetworkError);
    EXPECT_FALSE(gotTicket);
    EXPECT_EQ(launched, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_STREQ(engine::ToString(ReviewErrorCode::NetworkError), "NetworkError");
}
