/*
 * Splits tweening between the frame and the physics step by one tag. OnAwake builds the system's
 * queries and wake conditions, and has to come before OnUpdate, which dereferences the optional it
 * fills. OnUpdate hands the elapsed time to the shared pass object; the fixed system then strips
 * tags that no longer have a tween to serve.
 */
#include "framework/tween/TweenSystems.h"

namespace Zelvo::Ecs::Tween {

namespace {

// The six queries of a pass, narrowed to the entities one system owns. TNarrow adds the
// fixed-tag condition (With for the physics step, Without for the frame).
template <bool Fixed>
TweenQueryUpdate BuildPass(engine::ecs::World& world) {
    auto narrow = [](auto query) {
        if constexpr (Fixed) {
            query.template With<TweenFixedTag>();
        } else {
            query.template Without<TweenFixedTag>();
        }
        return query;
    };
    auto update = [&](auto query) {
        query = narrow(std::move(query));
        query.template Without<TweenCloseUpdateTag>();
        return query;
    };
    auto clean = [&](auto query) {
        query = narrow(std::move(query));
        query.template Without<TweenCloseCleanTag>();
        return query;
    };
    // Positional: an update query and then its clean query for each kind. The close tags differ,
    // so an entity closed for updating can still be matched for cleaning.
    return TweenQueryUpdate(update(BasicTweenQuery(world)), clean(BasicTweenQuery(world)),
                            update(TransformTweenQuery(world)), clean(TransformTweenQuery(world)),
                            update(UiRectTweenQuery(world)), clean(UiRectTweenQuery(world)), world);
}

}  // namespace

void TweenUpdateSystem::OnAwake() {
    _tweenQueryUpdate.emplace(BuildPass<false>(*World));
    _anyBasic = Query<BasicTweenComponent>(*World);
    _anyTransform = Query<TransformTweenComponent>(*World);
    _anyUiRect = Query<UiRectTweenComponent>(*World);
    _anyBasic.WakeWhenMatching(*this);
    _anyTransform.WakeWhenMatching(*this);
    _anyUiRect.WakeWhenMatching(*this);
}

void TweenUpdateSystem::OnUpdate(float deltaTime) {
    _tweenQueryUpdate->OnUpdate(deltaTime);
}

void TweenFixedSystem::OnAwake() {
    _tweenQueryUpdate.emplace(BuildPass<true>(*World));
    _fixedQuery = Query<TweenFixedTag>(*World);
    _fixedQuery.Without<BasicTweenComponent>()
        .Without<TransformTweenComponent>()
        .Without<UiRectTweenComponent>();
    // Kept apart from _fixedQuery, which matches only once the tweens are gone; waking on that one
    // would leave running tweens without steps.
    _tagged = Query<TweenFixedTag>(*World);
    _tagged.WakeWhenMatching(*this);
}

void TweenFixedSystem::OnUpdate(float deltaTime) {
    _tweenQueryUpdate->OnUpdate(deltaTime);
    // The tag has to outlast the last tween, since an untagged entity falls to the frame system's
    // queries.
    _fixedQuery.RemoveComponentForAll<TweenFixedTag>();
}

}  // namespace Zelvo::Ecs::Tween
