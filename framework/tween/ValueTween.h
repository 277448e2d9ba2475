#pragma once
// A small fire-and-forget front over the tween systems, for code that animates one scene object
// and wants to hear when it is done (camera slides, the tutorial spotlight). Each call makes a
// helper entity that points at the transform and carries one tween; when the tween ends the
// completion callback runs in the next tween pass and the helper entity goes.
//
// The transform must outlive the tween or the tween must be killed first; objects of a scene live
// as long as its world, which is the usual case.

#include <functional>

#include "engine/core/Math.h"
#include "engine/ecs/World.h"
#include "engine/scene/Transform.h"
#include "framework/tween/Ease.h"

namespace Zelvo::Ecs::Tween {

class ValueTween {
  public:
    using Callback = std::function<void()>;

    // Ease when the caller names none.
    static constexpr Ease kDefaultEase = Ease::EaseOutQuad;

    // World position.
    static engine::ecs::Entity Move(engine::ecs::World& world, engine::Transform& transform,
                                    engine::Vector3 target, float duration, Ease ease = kDefaultEase,
                                    Callback onComplete = {});
    // World x only; y and z keep the values they have when the call is made.
    static engine::ecs::Entity MoveX(engine::ecs::World& world, engine::Transform& transform, float x,
                                     float duration, Ease ease = kDefaultEase, Callback onComplete = {});
    static engine::ecs::Entity LocalMove(engine::ecs::World& world, engine::Transform& transform,
                                         engine::Vector3 target, float duration, Ease ease = kDefaultEase,
                                         Callback onComplete = {});
    static engine::ecs::Entity Scale(engine::ecs::World& world, engine::Transform& transform,
                                     engine::Vector3 target, float duration, Ease ease = kDefaultEase,
                                     Callback onComplete = {});

    // Stops a tween without running its callback. Harmless for a tween that already ended.
    static void Kill(engine::ecs::World& world, engine::ecs::Entity tween);
};

}  // namespace Zelvo::Ecs::Tween
