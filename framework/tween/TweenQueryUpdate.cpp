#include "framework/tween/TweenQueryUpdate.h"

#include <utility>

namespace Zelvo::Ecs::Tween {

using engine::Transform;
using engine::Vector3;
using engine::ecs::EngineRef;
using engine::ecs::Entity;
using engine::ui::RectTransform;

namespace {

// Spends the delay, carrying any overshoot into the run time. False while still waiting.
bool AdvanceTime(ITween& tween, float deltaTime) {
    if (tween.Delay > 0.0f) {
        tween.Delay -= deltaTime;
        if (tween.Delay >= 0.0f) return false;
        // Delay is now below zero, so this adds the overshoot: a delay of 0.1 and a step of 0.25
        // leave -0.15 and start the run time 0.15 further on. The negative delay sends later calls
        // past this branch.
        tween.CurrentTime -= tween.Delay;
        return true;
    }
    tween.CurrentTime += deltaTime;
    return true;
}

// The current value is read only for a tween still without its start: on the other passes the
// world rotation's angles, say, are not worked out for nothing.
template <class TKind, class Read>
void CaptureStart(TKind& tween, Read current) {
    if (!tween.StartValueAssigned) tween.SetStartValue(current());
}

// Position, rotation, local scale, local position, local rotation: the kinds a scene transform takes.
// Returns false for a kind the transform does not take.
bool WriteTransform(ITween& tween, Transform& transform) {
    switch (tween.ValueKind()) {
        case TweenValueKind::Position: {
            auto& t = static_cast<IPositionTween&>(tween);
            CaptureStart(t, [&] { return transform.position(); });
            transform.SetPosition(t.Evaluate(t.EvaluateTime()));
            return true;
        }
        case TweenValueKind::Rotation: {
            auto& t = static_cast<IRotationTween&>(tween);
            CaptureStart(t, [&] { return transform.eulerAngles(); });
            transform.SetRotation(t.Evaluate(t.EvaluateTime()));
            return true;
        }
        case TweenValueKind::LocalScale: {
            auto& t = static_cast<ILocalScaleTween&>(tween);
            CaptureStart(t, [&] { return transform.localScale(); });
            transform.SetLocalScale(t.Evaluate(t.EvaluateTime()));
            return true;
        }
        case TweenValueKind::LocalPosition: {
            auto& t = static_cast<ILocalPositionTween&>(tween);
            CaptureStart(t, [&] { return transform.localPosition(); });
            transform.SetLocalPosition(t.Evaluate(t.EvaluateTime()));
            return true;
        }
        case TweenValueKind::LocalRotation: {
            auto& t = static_cast<ILocalRotationTween&>(tween);
            CaptureStart(t, [&] { return transform.localEulerAngles(); });
            transform.SetLocalRotation(t.Evaluate(t.EvaluateTime()));
            return true;
        }
        case TweenValueKind::AnchorPosition:
        case TweenValueKind::None:
            return false;
    }
    return false;
}

void WriteRect(ITween& tween, RectTransform& rect) {
    if (tween.ValueKind() == TweenValueKind::AnchorPosition) {
        auto& t = static_cast<IAnchorPositionTween&>(tween);
        CaptureStart(t, [&] { return Vector3{rect.anchoredPosition.x, rect.anchoredPosition.y, 0.0f}; });
        const Vector3 p = t.Evaluate(t.EvaluateTime());
        rect.anchoredPosition = {p.x, p.y};
        return;
    }
    if (Transform* transform = rect.transform()) WriteTransform(tween, *transform);
}

}  // namespace

TweenQueryUpdate::TweenQueryUpdate(BasicTweenQuery basicUpdate, BasicTweenQuery basicClean,
                                   TransformTweenQuery transformUpdate, TransformTweenQuery transformClean,
                                   UiRectTweenQuery uiRectUpdate, UiRectTweenQuery uiRectClean,
                                   engine::ecs::World& world)
    : _world(&world),
      _basicUpdate(std::move(basicUpdate)),
      _basicClean(std::move(basicClean)),
      _transformUpdate(std::move(transformUpdate)),
      _transformClean(std::move(transformClean)),
      _uiRectUpdate(std::move(uiRectUpdate)),
      _uiRectClean(std::move(uiRectClean)) {
    _filters = {_basicClean.Filter(),  _transformClean.Filter(),  _uiRectClean.Filter(),
                _basicUpdate.Filter(), _transformUpdate.Filter(), _uiRectUpdate.Filter()};
}

template <class TComponent, class TQuery>
void TweenQueryUpdate::Clean(TQuery& query) {
    engine::ecs::World& world = *_world;
    query.ForEach([&world](Entity entity, TComponent& component, auto&) {
        // Most passes finish nothing: a list still running is looked at without being held.
        if (const TweenList* running = component.TweenList.get(); running && !running->empty()) {
            bool finished = false;
            for (size_t i = 0; i < running->size() && !finished; ++i) finished = (*running)[i].IsComplete();
            if (!finished) return;
        }
        // Held here so that an end action replacing this component cannot free the list under us.
        const TweenListPtr list = component.TweenList;
        if (list) {
            for (size_t i = list->size(); i-- > 0;) {
                if (i >= list->size()) continue;
                ITween& tween = (*list)[i];
                if (!tween.IsComplete()) continue;
                if (tween.HasComponentHolder && tween.ComponentHolder)
                    tween.ComponentHolder->Apply(world, entity);
                list->RemoveAt(i);
            }
        }
        if (list && !list->empty()) return;
        // An end action may have set a fresh component with new tweens: that one stays.
        const TComponent* now = world.TryGet<TComponent>(entity);
        if (now != nullptr && now->TweenList == list) world.Remove<TComponent>(entity);
    });
}

bool TweenQueryUpdate::NothingToDo() const {
    // Without a change waiting for the commit below, empty queries stay empty for the whole pass.
    if (_world->HasPendingChanges()) return false;
    for (const engine::ecs::Filter* filter : _filters)
        if (!filter->empty()) return false;
    return true;
}

void TweenQueryUpdate::OnUpdate(float deltaTime) {
    // Most frames and physics steps tween nothing.
    if (NothingToDo()) return;
    engine::ecs::World& world = *_world;

    // A kind with nothing to walk leaves its queries untouched (most frames run only transform tweens).
    if (!Empty(kBasicClean))
        _basicClean.ForEach([&world](Entity entity, BasicTweenComponent& basic) {
            if (basic.currentTime >= basic._duration) world.Remove<BasicTweenComponent>(entity);
        });
    if (!Empty(kTransformClean)) Clean<TransformTweenComponent>(_transformClean);
    if (!Empty(kUiRectClean)) Clean<UiRectTweenComponent>(_uiRectClean);

    world.Commit();

    // The commit above may have filled or emptied any of these.
    if (!Empty(kBasicUpdate))
        _basicUpdate.ForEach(
            [deltaTime](Entity, BasicTweenComponent& basic) { basic.currentTime += deltaTime; });

    if (!Empty(kTransformUpdate))
        _transformUpdate.ForEach(
            [deltaTime](Entity, TransformTweenComponent& component, EngineRef<Transform>& transform) {
                // A transform whose object went away is left alone, as if the entity had none.
                if (!component.TweenList || !transform) return;
                TweenList& list = *component.TweenList;
                for (size_t i = 0; i < list.size(); ++i) {
                    ITween& tween = list[i];
                    if (AdvanceTime(tween, deltaTime)) WriteTransform(tween, *transform);
                }
            });

    if (!Empty(kUiRectUpdate))
        _uiRectUpdate.ForEach(
            [deltaTime](Entity, UiRectTweenComponent& component, EngineRef<RectTransform>& rect) {
                if (!component.TweenList || !rect) return;
                TweenList& list = *component.TweenList;
                for (size_t i = 0; i < list.size(); ++i) {
                    ITween& tween = list[i];
                    if (AdvanceTime(tween, deltaTime)) WriteRect(tween, *rect);
                }
            });
}

}  // namespace Zelvo::Ecs::Tween
