#pragma once
// One pass over every tween of a world, shared by the per-frame and the physics-step systems.
// Order of a pass:
//   1-3. clean: finished basic timers go; finished tweens run their end actions (last tween
//        first) and leave their list; an emptied list takes its component with it
//   4.   commit, so removals and end actions are visible to the advance steps
//   5-7. advance: basic timers, transform tweens, UI rectangle tweens, each list in order
// A tween that finishes in step 6 is written at its final value in that pass and cleaned in
// step 2 of the next pass, so it is never advanced past its end.

#include <array>

#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/query/Query.h"
#include "framework/tween/TweenComponents.h"

namespace Zelvo::Ecs::Tween {

using BasicTweenQuery = Query<BasicTweenComponent>;
using TransformTweenQuery = Query<TransformTweenComponent, engine::ecs::EngineRef<engine::Transform>>;
using UiRectTweenQuery = Query<UiRectTweenComponent, engine::ecs::EngineRef<engine::ui::RectTransform>>;

class TweenQueryUpdate {
  public:
    TweenQueryUpdate(BasicTweenQuery basicUpdate, BasicTweenQuery basicClean,
                     TransformTweenQuery transformUpdate, TransformTweenQuery transformClean,
                     UiRectTweenQuery uiRectUpdate, UiRectTweenQuery uiRectClean, engine::ecs::World& world);

    void OnUpdate(float deltaTime);

  private:
    // The queries' filters in pass order, so that a pass asks whether each walk has anything to
    // visit from one place instead of from six queries spread over several cache lines.
    enum Walk : size_t {
        kBasicClean,
        kTransformClean,
        kUiRectClean,
        kBasicUpdate,
        kTransformUpdate,
        kUiRectUpdate
    };

    template <class TComponent, class TQuery>
    void Clean(TQuery& query);
    bool NothingToDo() const;
    bool Empty(Walk walk) const { return _filters[walk]->empty(); }

    // Read on every pass, the walks' queries only when they have something to visit.
    alignas(64) engine::ecs::World* _world;
    std::array<const engine::ecs::Filter*, 6> _filters{};
    BasicTweenQuery _basicUpdate;
    BasicTweenQuery _basicClean;
    TransformTweenQuery _transformUpdate;
    TransformTweenQuery _transformClean;
    UiRectTweenQuery _uiRectUpdate;
    UiRectTweenQuery _uiRectClean;
};

}  // namespace Zelvo::Ecs::Tween
