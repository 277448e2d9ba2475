#pragma once
// Turns this frame's game events into analytics calls on every back end, in list order.

#include <memory>
#include <vector>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "game/services/IAnalytics.h"

namespace Game::ManagerSystem {

class AnalyticsSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // One TinyAnalytics.
    AnalyticsSystem();

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    std::vector<std::unique_ptr<IAnalytics>> analytics;
    // The level being played, as read on the last frame with something to report.
    LevelDataComponent currentLevelData;

  private:
    template <class F>
    void Each(F call) {
        for (const auto& a : analytics) call(*a);
    }
    void ReportLevelStarted();
    void ReportLevelEnd(bool success);
    const std::string& LevelName() const;

    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;
};

}  // namespace Game::ManagerSystem
