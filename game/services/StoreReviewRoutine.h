#pragma once
// The store review as a routine on the scene helper: request the review flow, wait for the answer,
// launch it with the ticket, wait again. A failing step logs its error code and ends the routine;
// nothing is retried.

#include <memory>
#include <optional>

#include "engine/scene/RoutineRunner.h"
#include "engine/services/StoreReview.h"

class StoreReviewRoutine : public engine::IRoutine {
  public:
    explicit StoreReviewRoutine(std::shared_ptr<engine::ReviewManager> reviewManager)
        : _reviewManager(std::move(reviewManager)), _answers(std::make_shared<Answers>()) {}

    bool MoveNext() override;

  private:
    // Shared with the store's callbacks, which may answer after the routine was stopped.
    struct Answers {
        bool requestDone = false;
        engine::ReviewErrorCode requestError = engine::ReviewErrorCode::NoError;
        std::optional<engine::PlayReviewInfo> reviewInfo;
        bool launchDone = false;
        engine::ReviewErrorCode launchError = engine::ReviewErrorCode::NoError;
    };
    enum class Step { Request, WaitForRequest, WaitForLaunch };

    std::shared_ptr<engine::ReviewManager> _reviewManager;
    std::shared_ptr<Answers> _answers;
    Step _step = Step::Request;
};
