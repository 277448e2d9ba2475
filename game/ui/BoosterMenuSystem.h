#pragma once
// Shows the booster bar in step with the level and with booster use: the buttons from their levels
// on (each introduced once with its pop-up), stock or price, the in-use mark, hidden while a booster
// is aimed and when the level ends or pauses.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/data/DataManager.h"
#include "game/ui/BoosterMenuProvider.h"

namespace Game::UI::System {

class BoosterMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<BoosterMenuComponent> _boosterMenuQuery;
    Zelvo::Ecs::Query<ScrewRemoveBoosterComponent> _screwRemoveBoosterQuery;
    Zelvo::Ecs::Query<StickRemoveBoosterComponent> _stickRemoveBoosterQuery;
    Zelvo::DataManager* _dataManager = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_boosterMenuQuery);
        in(_screwRemoveBoosterQuery);
        in(_stickRemoveBoosterQuery);
        in(_dataManager);
    }
    void OnUpdate(float deltaTime) override;

  private:
    void Introduce(BoosterMenuComponent& menu);
    bool _introduced = false;
    // The slots of the events the bar answers, taken on the first frame.
    uint64_t _eventMask = 0;
};

}  // namespace Game::UI::System
