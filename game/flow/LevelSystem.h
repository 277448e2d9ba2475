#pragma once
#include <memory>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/core/InputData.h"
#include "game/core/PrefabHolder.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"

namespace Game::ManagerSystem {

// Decides at every main-scene start what to play, loads it, owns the level entity, turns level
// events into states, and ends the level by reloading the main scene.
class LevelSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    InputData* _inputData = nullptr;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;
    Zelvo::Ecs::Query<LevelStateComponent> _levelStateQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_dataManager);
        in(_inputData);
        in(_prefabHolder);
        in(_levelDataQuery);
        in(_levelStateQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    void LoadLevel();
    void LevelLoadComplete();

  private:
    Zelvo::LevelLoadedCallback LoadedCallback();
    void EndLevel(Zelvo::SceneLevel* currentLevel);

    // Scene-load callbacks can outlive this world; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::ManagerSystem
