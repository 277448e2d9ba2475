#pragma once
// Asks for the store's review prompt the first time a scene loads at the remote-configured level,
// once per installation: the saved flag is cleared before the store answers, so a failed or
// dismissed prompt is never asked for again. The review itself runs as a routine on the scene
// helper.

#include <memory>

#include "engine/services/StoreReview.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/data/DataManager.h"

class RateUsSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    RateUsSystem() : _reviewManager(std::make_shared<engine::ReviewManager>()) {}

    void Inject(Zelvo::Ecs::Injector& in) override { in(_dataManager); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    Zelvo::DataManager* _dataManager = nullptr;
    std::shared_ptr<engine::ReviewManager> _reviewManager;
};
