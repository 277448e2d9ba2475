#pragma once
// Gold items: on the second stage of a level that the remote list does not exclude, a stick the
// level marks as gold turns gold (colours, physics and sorting layers) and gets its shine; one
// sparkle effect plays over a board that holds any.

#include "engine/ecs/EngineRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ObjectComponents.h"
#include "game/core/PrefabHolder.h"
#include "game/data/DataManager.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"
#include "game/types/StickComponents.h"

// A stick turned gold this level; gold status is never saved.
struct GoldItemComponent {};

class GoldItemCheckSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::Transform>> _stickComponentQuery;
    Zelvo::DataManager* _dataManager = nullptr;
    Game::Theme::ThemeDatabaseSO* themeSo = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickComponentQuery);
        in(_dataManager);
        in(themeSo);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    // Whether marked sticks are gold on this level and stage (0-based).
    static bool GoldItemsActive(int level, int stageIndex);
    // The gold physics layer on the stick, the gold sorting layer on every renderer and mask of the
    // stick and its children; `paint`: gold colours too, for a stick no theme dresses.
    static void MakeGold(engine::GameObject& stick, const StickComponent& component, bool paint);
};

class GoldItemParticleSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<StickComponent, GoldItemComponent, engine::ecs::EngineRef<engine::Transform>>
        _stickComponentQuery;
    Zelvo::PrefabHolder* _prefabHolder = nullptr;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_stickComponentQuery);
        in(_prefabHolder);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
