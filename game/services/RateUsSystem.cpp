#include "game/services/RateUsSystem.h"

#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "game/flow/LevelEvents.h"
#include "game/services/RemoteManager.h"

void RateUsSystem::OnUpdate(float) {
    for (const LevelLoadedEvent& loaded : Zelvo::Ecs::EventSystem::ListenEvent<LevelLoadedEvent>(*World)) {
        if (loaded.level != RemoteManager::RateUsLevel || !_dataManager->GameData.showRateUsActive) continue;
        _dataManager->DeactivateRateUs();
        RequestStoreReview(_reviewManager);
        engine::Log::Info("RequestStoreReview");
    }
}

void RateUsSystem::RequestStoreReview(std::shared_ptr<engine::ReviewManager> reviewManager) {
    engine::ReviewManager& manager = *reviewManager;
    manager.RequestReviewFlow([reviewManager = std::move(reviewManager)](
                                  engine::ReviewErrorCode error, std::optional<engine::PlayReviewInfo> info) {
        if (error != engine::ReviewErrorCode::NoError || !info) {
            engine::Log::Warning("{}", engine::ToString(error));
            return;
        }
        reviewManager->LaunchReviewFlow(*info, [](engine::ReviewErrorCode launchError) {
            if (launchError != engine::ReviewErrorCode::NoError)
                engine::Log::Warning("{}", engine::ToString(launchError));
        });
    });
}
