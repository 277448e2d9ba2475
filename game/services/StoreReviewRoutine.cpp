/*
 * Moves the review forward by one state per call without blocking. Each request to the store
 * leaves its answer in the shared Answers, and later calls poll the done flags there. Returning
 * true asks to be called again; false ends the routine.
 */
#include "game/services/StoreReviewRoutine.h"

#include "engine/core/Log.h"

bool StoreReviewRoutine::MoveNext() {
    Answers& answers = *_answers;
    switch (_step) {
        case Step::Request:
            // The callback owns a share of Answers and does not touch the routine, so a late
            // answer has somewhere valid to go.
            _reviewManager->RequestReviewFlow(
                [a = _answers](engine::ReviewErrorCode error, std::optional<engine::PlayReviewInfo> info) {
                    a->requestDone = true;
                    a->requestError = error;
                    a->reviewInfo = info;
                });
            _step = Step::WaitForRequest;
            return true;
        case Step::WaitForRequest:
            if (!answers.requestDone) return true;
            // An answer without an error but also without a ticket ends the routine too, since the
            // launch below needs the ticket.
            if (answers.requestError != engine::ReviewErrorCode::NoError || !answers.reviewInfo) {
                engine::Log::Warning("{}", engine::ToString(answers.requestError));
                return false;
            }
            _reviewManager->LaunchReviewFlow(*answers.reviewInfo,
                                             [a = _answers](engine::ReviewErrorCode error) {
                                                 a->launchDone = true;
                                                 a->launchError = error;
                                             });
            _step = Step::WaitForLaunch;
            return true;
        case Step::WaitForLaunch:
            if (!answers.launchDone) return true;
            if (answers.launchError != engine::ReviewErrorCode::NoError)
                engine::Log::Warning("{}", engine::ToString(answers.launchError));
            return false;
    }
    return false;
}
