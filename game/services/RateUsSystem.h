#pragma once
// Asks for the store's review prompt the first time a scene loads at the remote-configured level,
// once per installation: the saved flag is cleared before the store answers, so a failed or
// dismissed prompt is never asked for again.

#include <memory>

#include "engine/services/StoreReview.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/data/DataManager.h"

class RateUsSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    RateUsSystem() : _reviewManager(std::make_shared<engine::ReviewManager>()) {}

    void Inject(Zelvo::Ecs::Injector& in) override { in(_dataManager); }
    void OnUpdate(float deltaTime) override;

    // Request the flow, then launch it; each failure is logged with its code. The routine keeps the
    // client alive, so it finishes even when the scene (and this system) is gone by then.
    static void RequestStoreReview(std::shared_ptr<engine::ReviewManager> reviewManager);

  private:
    Zelvo::DataManager* _dataManager = nullptr;
    std::shared_ptr<engine::ReviewManager> _reviewManager;
};
