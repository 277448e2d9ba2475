/*
 * Declares the system that turns the saved level number into road map badges. Inject hands it the
 * data it reads and the query for the menus it fills; OnUpdate then uses the three pointers
 * without a null check, so injection has to come first.
 */
#pragma once
// Builds the road map's badges around the player's next level.

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/core/PrefabHolder.h"
#include "game/data/DataManager.h"
#include "game/ui/RoadMapUIProvider.h"

namespace Game::UI::System {

class RoadMapMenuSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // Applied to the current level's badge only; the others keep the template's scale.
    static constexpr float kCurrentLevelScale = 1.1f;

    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::Ecs::Query<RoadMapMenuComponent> _roadMapMenuQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_prefabHolder);
        in(_levelDatabase);
        in(_roadMapMenuQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Game::UI::System
