#pragma once
// The heads-up display in step with the level: the title and stage markers at load, shown once the
// level starts, hidden at its end, and its top parts put away while a booster is being aimed.

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/board/BoardModeComponents.h"
#include "game/core/PrefabHolder.h"
#include "game/flow/LevelComponents.h"
#include "game/ui/HudComponents.h"

namespace Game::UI::System {

// Shared by the parts that step aside for an aimed booster.
class BoosterAwareSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<ScrewRemoveBoosterComponent> _screwBoosterQuery;
    Zelvo::Ecs::Query<StickRemoveBoosterComponent> _stickBoosterQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_screwBoosterQuery);
        in(_stickBoosterQuery);
    }

  protected:
    // Reads this frame's booster button and booster use events: false when FollowBoosters has
    // nothing to do, so that the menus are not walked for nothing.
    bool BoostersChanged();
    // Shows or hides the object after a booster button or a booster use (as the last
    // BoostersChanged read them); the stick test has the last word.
    void FollowBoosters(engine::GameObject* object);

  private:
    bool _screwChanged = false;
    bool _stickChanged = false;
};

class MainMenuSystem : public BoosterAwareSystem {
  public:
    Zelvo::Ecs::Query<MainMenuComponent> _mainMenuQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        BoosterAwareSystem::Inject(in);
        in(_mainMenuQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

class InGameMenuSystem : public BoosterAwareSystem {
  public:
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Zelvo::Ecs::Query<InGameMenuComponent> _inGameMenuQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        BoosterAwareSystem::Inject(in);
        in(_levelDatabase);
        in(_prefabHolder);
        in(_inGameMenuQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    void BuildStageMarkers(InGameMenuComponent& menu);
};

class BoosterPopUpMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<BoosterPopUpMenuComponent> _popUpQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_popUpQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

class MoneyMenuSystem : public BoosterAwareSystem {
  public:
    Zelvo::Ecs::Query<MoneyMenuComponent> _moneyMenuQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        BoosterAwareSystem::Inject(in);
        in(_moneyMenuQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
