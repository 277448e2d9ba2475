#pragma once
// At level load the backdrop shows the picture of the kind of level: boss, challenge, or the
// normal one (normal levels and the road map).

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ObjectComponents.h"
#include "game/core/PrefabHolder.h"
#include "game/flow/LevelComponents.h"

class BackgroundChangeSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_backgroundQuery);
        in(_levelDataQuery);
        in(_prefabHolder);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // The prefab holder's picture for a kind of level.
    static const std::string& SpriteFor(const Zelvo::PrefabHolder& holder, LevelType type);

  private:
    Zelvo::Ecs::Query<BackgroundComponent> _backgroundQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;
};
