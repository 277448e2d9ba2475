/*
 * Adds tweens to an entity without dropping those it already has. Both public functions move their
 * list into the one template, which reuses the component and list it finds.
 */
#include "framework/tween/TweenExtension.h"

namespace Zelvo::Ecs::Tween {

namespace {

// A null list is accepted: a missing component is still set, holding no list, while an existing
// list stays as it is.
template <class TComponent>
TComponent& AddOrSet(engine::ecs::World& world, engine::ecs::Entity entity, TweenListPtr tweens) {
    TComponent* existing = world.TryGet<TComponent>(entity);
    if (existing == nullptr) return world.Set(entity, TComponent(std::move(tweens)));
    if (!existing->TweenList) {
        existing->TweenList = std::move(tweens);
    } else if (tweens && tweens != existing->TweenList) {
        // Reached only when the two pointers differ, since a list must not be appended to itself.
        existing->TweenList->Append(std::move(*tweens));
    }
    return *existing;
}

}  // namespace

TransformTweenComponent& TweenExtension::AddOrSetTransformTween(engine::ecs::World& world,
                                                                engine::ecs::Entity entity,
                                                                TweenListPtr tweens) {
    return AddOrSet<TransformTweenComponent>(world, entity, std::move(tweens));
}

UiRectTweenComponent& TweenExtension::AddOrSetUiRectTween(engine::ecs::World& world,
                                                          engine::ecs::Entity entity, TweenListPtr tweens) {
    return AddOrSet<UiRectTweenComponent>(world, entity, std::move(tweens));
}

}  // namespace Zelvo::Ecs::Tween
