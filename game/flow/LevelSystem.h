#pragma once
#include <cstdint>
#include <memory>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/core/InputData.h"
#include "game/core/PrefabHolder.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/flow/SpecialSceneLevel.h"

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
    Zelvo::Ecs::Query<MoveCountComponent> _moveCountQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_dataManager);
        in(_inputData);
        in(_prefabHolder);
        in(_levelDataQuery);
        in(_levelStateQuery);
        in(_moveCountQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    void LoadLevel();
    // The boss or challenge chosen in LevelData (1-based levelIndex); false, and the road map is
    // shown instead, when the index names no record.
    bool LoadSpecialLevel();
    void LevelLoadComplete();

  private:
    Zelvo::LevelLoadedCallback LoadedCallback();
    void EndLevel(Zelvo::SceneLevel* currentLevel);
    void LoadRoadMap();
    // A challenge's saved entry after a win (best moves kept) or a loss (a win is never undone).
    void StoreChallengeWon(const std::string& sceneName);
    void StoreChallengeLost(const std::string& sceneName);
    // Boss and challenge levels go back to the road map however they end.
    static void ReturnToRoadMap();

    // The boss or challenge being played; the level entity points here for this world's life.
    SpecialSceneLevel _specialLevel;

    // The scene likely played next, read ahead a few frames after this level's board stands, off
    // the frames that build it.
    // The frames left before the read-ahead; a word, so that the passes can wait on it.
    static constexpr uint64_t kReadAheadFrames = 2;
    std::string _nextScene;
    uint64_t _readAheadIn = 0;
    // The slots of the events that move the level's state, taken on the first frame.
    uint64_t _eventMask = 0;

    // Scene-load callbacks can outlive this world; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::ManagerSystem
