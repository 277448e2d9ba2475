#pragma once
// Tweens are data on entities. A tween list is shared by copies of its component (the ECS stores
// components by value), so a copy never duplicates or drops running tweens; the list owns them.
//
//   auto tweens = std::make_shared<TweenList>();
//   tweens->Add(TweenExtension::OnEndAddComponent<Arrived>(
//       TweenLib::MoveTween(EaseCurveDatabase::EaseInOutSine(), 0.3f, target, 0)));
//   world.Set(entity, TransformTweenComponent(tweens));  // replaces any running tweens
//   // or TweenExtension::AddOrSetTransformTween(world, entity, tweens), which keeps them
//   world.Set(entity, TweenFixedTag{});                  // to run in the physics step

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/tween/ITween.h"

namespace engine {
class AnimationCurve;
}

namespace Zelvo::Ecs::Tween {

class TweenList {
  public:
    TweenList() = default;
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;
    TweenList(TweenList&&) = default;
    TweenList& operator=(TweenList&&) = default;

    // Boxes a tween value; returns the boxed tween, which the list owns from now on.
    template <class T>
    requires std::derived_from<std::remove_cvref_t<T>, ITween> std::remove_cvref_t<T>
    &Add(T&& tween) {
        auto boxed = std::make_unique<std::remove_cvref_t<T>>(std::forward<T>(tween));
        auto& ref = *boxed;
        _tweens.push_back(std::move(boxed));
        return ref;
    }
    ITween& Add(std::unique_ptr<ITween> tween) {
        _tweens.push_back(std::move(tween));
        return *_tweens.back();
    }

    size_t size() const { return _tweens.size(); }
    bool empty() const { return _tweens.empty(); }
    ITween& operator[](size_t i) const { return *_tweens[i]; }
    void RemoveAt(size_t i) { _tweens.erase(_tweens.begin() + static_cast<std::ptrdiff_t>(i)); }
    void reserve(size_t n) { _tweens.reserve(n); }
    // Moves every tween of other to the end of this list.
    void Append(TweenList&& other);

    // True when every tween is complete (an empty list included).
    bool IsComplete() const;

  private:
    std::vector<std::unique_ptr<ITween>> _tweens;
};

using TweenListPtr = std::shared_ptr<TweenList>;

// A plain timer with a curve: advanced and removed by the tween pass, written nowhere.
struct BasicTweenComponent {
    float currentTime = 0;
    float _duration = 0;
    const engine::AnimationCurve* _curve = nullptr;

    BasicTweenComponent() = default;
    BasicTweenComponent(const engine::AnimationCurve& curve, float duration)
        : _duration(duration), _curve(&curve) {}

    // The curve at min(currentTime, duration) / duration.
    float EvaluateTime() const;
    bool IsComplete() const { return currentTime >= _duration; }
};

// Tweens that animate the entity's scene transform. A null list counts as an empty one.
struct TransformTweenComponent {
    TweenListPtr TweenList;

    TransformTweenComponent() = default;
    explicit TransformTweenComponent(TweenListPtr tweenList) : TweenList(std::move(tweenList)) {}

    template <class T>
    decltype(auto) Add(T&& tween) {
        if (!TweenList) TweenList = std::make_shared<Tween::TweenList>();
        return TweenList->Add(std::forward<T>(tween));
    }
    bool IsComplete() const { return !TweenList || TweenList->IsComplete(); }
};

// Tweens that animate the entity's UI rectangle.
struct UiRectTweenComponent {
    TweenListPtr TweenList;

    UiRectTweenComponent() = default;
    explicit UiRectTweenComponent(TweenListPtr tweenList) : TweenList(std::move(tweenList)) {}

    template <class T>
    decltype(auto) Add(T&& tween) {
        if (!TweenList) TweenList = std::make_shared<Tween::TweenList>();
        return TweenList->Add(std::forward<T>(tween));
    }
    bool IsComplete() const { return !TweenList || TweenList->IsComplete(); }
};

// The entity's tweens advance in the physics step instead of every frame.
struct TweenFixedTag {};
// The entity's tweens stop advancing: they keep their times and are not written.
struct TweenCloseUpdateTag {};
// The entity's tweens are not cleaned up: no end actions, no removal.
struct TweenCloseCleanTag {};

}  // namespace Zelvo::Ecs::Tween
