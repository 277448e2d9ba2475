/*
 * Turns a level-loaded event into a store review request. OnAwake limits the updates to
 * LevelLoadedEvent; OnUpdate then compares the level with the remote value and the saved flag,
 * clears the flag and hands the rest to a routine.
 */
#include "game/services/RateUsSystem.h"

#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "framework/utilities/ZelvoMonoHelper.h"
#include "game/services/RemoteManager.h"
#include "game/services/StoreReviewRoutine.h"
#include "game/types/LevelEvents.h"

void RateUsSystem::OnAwake() {
    Zelvo::Ecs::EventSystem::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void RateUsSystem::OnUpdate(float) {
    for (const LevelLoadedEvent& loaded : Zelvo::Ecs::EventSystem::ListenEvent<LevelLoadedEvent>(*World)) {
        if (loaded.level != RemoteManager::RateUsLevel || !_dataManager->GameData.showRateUsActive) continue;
        Zelvo::ZelvoMonoHelper* helper = Zelvo::ZelvoMonoHelper::Instance;
        if (!helper) {
            // A scene without the helper cannot run the review; keep the prompt for a later load.
            engine::Log::Error("RateUsSystem: no ZelvoMonoHelper in the scene; review not requested");
            continue;
        }
        _dataManager->DeactivateRateUs();
        // The routine shares ownership of the review manager, which therefore stays alive while
        // the routine holds it, even without this system.
        helper->StartCoroutine(std::make_unique<StoreReviewRoutine>(_reviewManager));
        engine::Log::Info("RequestStoreReview");
    }
}
