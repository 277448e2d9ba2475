/*
 * Turns a call that animates one transform into a helper entity with a reference to the transform
 * and a list of one tween. The public functions choose the tween and pass it to Start, which hangs
 * two chained end actions on it: the caller's callback, then the disposal of the entity. The
 * returned entity is the handle that Kill takes.
 */
#include "framework/tween/ValueTween.h"

#include <memory>
#include <utility>

#include "engine/ecs/EngineRef.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenLib.h"

namespace Zelvo::Ecs::Tween {

using engine::Transform;
using engine::Vector3;
using engine::ecs::Entity;
using engine::ecs::World;

namespace {

// End action that runs the caller's completion callback.
class CallbackHolder final : public IComponentHolder {
  public:
    explicit CallbackHolder(ValueTween::Callback callback) : _callback(std::move(callback)) {}
    Tween::HolderType HolderType() const override { return Tween::HolderType::Set; }
    void RemoveAllComponent(World&, Entity) override {}
    void AddAllComponent(World&, Entity) override {}
    void SetAllComponent(World&, Entity) override {
        // An empty std::function throws when called, and the default callback is empty.
        if (_callback) _callback();
    }

  private:
    ValueTween::Callback _callback;
};

// End action that ends the helper entity; attached first, so it runs last.
class DisposeHolder final : public IComponentHolder {
  public:
    Tween::HolderType HolderType() const override { return Tween::HolderType::Remove; }
    void RemoveAllComponent(World& world, Entity entity) override {
        // The callback has run by now and may have killed this same tween, so the entity can
        // already be gone.
        if (world.IsAlive(entity)) world.Dispose(entity);
    }
    void AddAllComponent(World&, Entity) override {}
    void SetAllComponent(World&, Entity) override {}
};

// Shared by all tween kinds: wires the end actions first, then creates the entity, because the
// finished tween is moved into the list.
template <class TTween>
Entity Start(World& world, Transform& transform, TTween tween, ValueTween::Callback onComplete) {
    auto dispose = std::make_shared<DisposeHolder>();
    auto callback = std::make_shared<CallbackHolder>(std::move(onComplete));
    // The callback is the holder the tween sees and disposal is its parent. Swapping them would
    // dispose of the entity before the caller hears of the end.
    callback->Parent = std::move(dispose);
    callback->HasParent = true;
    tween.ComponentHolder = std::move(callback);
    tween.HasComponentHolder = true;

    const Entity entity = world.CreateEntity();
    // Holds the bare address of the transform and does not keep it alive.
    world.Set(entity, engine::ecs::EngineRef<Transform>{&transform});
    auto list = TweenList::Make();
    list->Add(std::move(tween));
    world.Set(entity, TransformTweenComponent(std::move(list)));
    return entity;
}

}  // namespace

Entity ValueTween::Move(World& world, Transform& transform, Vector3 target, float duration, Ease ease,
                        Callback onComplete) {
    return Start(world, transform, TweenLib::MoveTween(EaseCurveDatabase::Get(ease), duration, target, 0.0f),
                 std::move(onComplete));
}

Entity ValueTween::MoveX(World& world, Transform& transform, float x, float duration, Ease ease,
                         Callback onComplete) {
    // Becomes a full three-axis target: from (1, 2, 3) with x = 5 it is (5, 2, 3). Later changes
    // to y or z do not alter that target.
    Vector3 target = transform.position();
    target.x = x;
    return Move(world, transform, target, duration, ease, std::move(onComplete));
}

Entity ValueTween::LocalMove(World& world, Transform& transform, Vector3 target, float duration, Ease ease,
                             Callback onComplete) {
    return Start(world, transform,
                 TweenLib::LocalMoveTween(EaseCurveDatabase::Get(ease), duration, target, 0.0f),
                 std::move(onComplete));
}

Entity ValueTween::Scale(World& world, Transform& transform, Vector3 target, float duration, Ease ease,
                         Callback onComplete) {
    return Start(world, transform, TweenLib::ScaleTween(EaseCurveDatabase::Get(ease), duration, target, 0.0f),
                 std::move(onComplete));
}

// Disposing of the entity takes away the tween component that carries both end actions, which is
// why the callback stays silent. The alive check covers a second Kill and one made after the tween
// ended.
void ValueTween::Kill(World& world, Entity tween) {
    if (world.IsAlive(tween)) world.Dispose(tween);
}

}  // namespace Zelvo::Ecs::Tween
