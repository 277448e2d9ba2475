#pragma once
// Settles the challenge entries' states from the catalogue and the saved record when the world
// starts (the entries themselves are made when the menu first opens), keeps its availability
// badge current, and opens and closes it. The pop-up system shows and hides the announcement of a
// newly available challenge.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/core/PrefabHolder.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "game/ui/ChallengeLevelMenuProvider.h"

namespace Game::UI::System {

class ChallengeLevelMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<ChallengeLevelMenuComponent> _challengeLevelMenuQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_prefabHolder);
        in(_dataManager);
        in(_setting);
        in(_challengeLevelMenuQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // The menu's vertical scroll position on opening (1 top, 0 bottom): the row of the last entry
    // that has been bought or played. A menu of fewer than three items does not scroll.
    static float ScrollPosition(int lastPlayableIndex, int wins, int menuItemCount, int objectCount);

  private:
    // Settles and saves each entry's state and shows the badge; the entries are made on opening.
    void Build(ChallengeLevelMenuComponent& menu);
    void MakeEntries(ChallengeLevelMenuComponent& menu);
    void ShowBadge(ChallengeLevelMenuComponent& menu, int available);
    void ShowEnergyPlus(ChallengeLevelMenuComponent& menu);
    bool _built = false;
    // The slots of the events the menu answers, taken on the first frame.
    uint64_t _eventMask = 0;
    bool _covered = false;  // a screen over the level hides the open button until play resumes
};

class ChallengeLevelPopUpSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<ChallengeLevelPopUpComponent> _challengeLevelPopUpQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_challengeLevelPopUpQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
