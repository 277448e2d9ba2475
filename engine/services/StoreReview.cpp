/*
 * Answers review calls from the process-wide Outcomes, posting each callback to the queue instead
 * of calling it directly. A successful request yields a ticket that a launch must present.
 */
#include "engine/services/StoreReview.h"

namespace engine {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

ReviewManager::Outcomes& ReviewManager::outcomes() {
    static Outcomes o;
    return o;
}

void ReviewManager::RequestReviewFlow(RequestDone done) {
    ++outcomes().requests;
    // The outcome is fixed at the call; changing it before the drain does not alter this answer.
    const ReviewErrorCode code = outcomes().request;
    std::optional<PlayReviewInfo> info;
    // Tickets count up from 1, so a default ticket of 0 is never valid, and failed requests use
    // none up.
    if (code == ReviewErrorCode::NoError) info = PlayReviewInfo{++s_lastTicket};
    _queue.Post([done = std::move(done), code, info] { done(code, info); });
}

void ReviewManager::LaunchReviewFlow(PlayReviewInfo info, LaunchDone done) {
    ++outcomes().launches;
    // The check is by range, so an issued ticket can be launched more than once.
    const bool issued = info.ticket > 0 && info.ticket <= s_lastTicket;
    const ReviewErrorCode code = issued ? outcomes().launch : ReviewErrorCode::ErrorLaunchingFlow;
    _queue.Post([done = std::move(done), code] { done(code); });
}

}  // namespace engine
