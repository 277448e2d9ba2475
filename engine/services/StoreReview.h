#pragma once
// Stand-in for the store's in-app review client. Both operations are asynchronous: the answer is
// posted to a MainThreadQueue and arrives when the host drains it between frames. What the store
// answers is chosen through Outcomes (tests; a developer build), and the stand-in counts the calls.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/services/MainThreadQueue.h"

namespace engine {

enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    NetworkError = 2,
    ErrorRequestingFlow = 3,
    ErrorLaunchingFlow = 4,
};
const char* ToString(ReviewErrorCode code);

// The ticket a successful request hands out; launching needs it.
struct PlayReviewInfo {
    int64_t ticket = 0;
};

class ReviewManager {
  public:
    using RequestDone = std::function<void(ReviewErrorCode, std::optional<PlayReviewInfo>)>;
    using LaunchDone = std::function<void(ReviewErrorCode)>;

    explicit ReviewManager(MainThreadQueue& queue = MainThreadQueue::Shared()) : _queue(queue) {}

    void RequestReviewFlow(RequestDone done);
    // A ticket this stand-in never issued fails with ErrorLaunchingFlow.
    void LaunchReviewFlow(PlayReviewInfo info, LaunchDone done);

    struct Outcomes {
        ReviewErrorCode request = ReviewErrorCode::NoError;
        ReviewErrorCode launch = ReviewErrorCode::NoError;
        int requests = 0;  // calls made, for tests
        int launches = 0;
    };
    // Process-wide, so a test reaches the client that a game system created.
    static Outcomes& outcomes();

  private:
    MainThreadQueue& _queue;
    static inline int64_t s_lastTicket = 0;
};

}  // namespace engine
