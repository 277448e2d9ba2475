#pragma once
// The providers that bind board objects to entities without reacting to anything themselves.
// The two that react to triggers have files of their own (ScrewHoleProvider,
// FallenStickCounterProvider), and so has the locked hole's (HoleLockViews).

#include "game/board/ObjectComponents.h"
#include "game/board/SceneEntityProvider.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/board/ShadowEffectSystem.h"
#include "game/types/ScrewComponents.h"
#include "game/types/StickComponents.h"

class ScrewProvider : public board::BoardProvider<ScrewComponent> {};

class StickProvider : public board::BoardProvider<StickComponent> {};

// A hole cut into a stick: a direct child of the stick.
class HoleInStickProvider : public board::BoardProvider<HoleInStickComponent> {
  public:
    // Only the level tools use it: how close a hole snaps onto a plate hole.
    float snapDistance = 0.15f;

    template <class V>
    void Visit(V& v) {
        v("snapDistance", snapDistance);
    }
};

// On every themed board object, after the object's own provider.
class ObjectProvider : public board::AddOnProvider<ObjectComponent> {};

// On every object that follows the level's scale, after the object's own provider.
class SceneObjectProvider : public board::AddOnProvider<SceneObjectComponent> {};

class SceneScaleProvider : public board::BoardProvider<SceneScaleComponent> {};

class BackgroundProvider : public board::BoardProvider<BackgroundComponent> {
  protected:
    void OnBoardEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) override;
};

// On the shadow template: the shadow's entity and its two constraints.
class ShadowEffectProvider : public board::BoardProvider<ShadowEffectComponent> {
  protected:
    void OnBoardEntityCreated(engine::ecs::World& world, engine::ecs::Entity entity) override;
};

class HammerAnimProvider : public board::BoardProvider<HammerComponent> {};
