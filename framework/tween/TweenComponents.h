#pragma once
// Tweens are data on entities. A tween list is shared by copies of its component (the ECS stores
// components by value), so a copy never duplicates or drops running tweens; the list owns them.
// Lists and the tweens in them come from pools (TweenPool.h): starting a tween allocates nothing.
//
//   auto tweens = TweenList::Make();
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
#include "framework/tween/TweenPool.h"

namespace engine {
class AnimationCurve;
}

namespace Zelvo::Ecs::Tween {

class TweenList;
using TweenListPtr = std::shared_ptr<TweenList>;

class TweenList {
  public:
    TweenList() = default;
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;
    TweenList(TweenList&&) = default;
    TweenList& operator=(TweenList&&) = default;

    // An empty list from the pool (one nothing else holds any more), or a new one.
    static TweenListPtr Make();

    // Boxes a tween value in a pooled block; returns the boxed tween, which the list owns from now on.
    template <class T>
    requires std::derived_from<std::remove_cvref_t<T>, ITween> std::remove_cvref_t<T>
    &Add(T&& tween) {
        using Kind = std::remove_cvref_t<T>;
        void* block = TweenBlocks::Allocate(sizeof(Kind));
        Kind* boxed;
        try {
            boxed = new (block) Kind(std::forward<T>(tween));
        } catch (...) {
            TweenBlocks::Free(block, sizeof(Kind));
            throw;
        }
        _tweens.push_back(Boxed(boxed, Release{sizeof(Kind)}));
        return *boxed;
    }
    ITween& Add(std::unique_ptr<ITween> tween) {
        _tweens.push_back(Boxed(tween.release(), Release{0}));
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
    // Hands a pooled tween's block back; size 0 is a tween made with new.
    struct Release {
        std::size_t size = 0;
        void operator()(ITween* tween) const noexcept {
            if (size == 0) {
                delete tween;
                return;
            }
            tween->~ITween();
            TweenBlocks::Free(tween, size);
        }
    };
    using Boxed = std::unique_ptr<ITween, Release>;
    std::vector<Boxed> _tweens;
};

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
        if (!TweenList) TweenList = Tween::TweenList::Make();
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
        if (!TweenList) TweenList = Tween::TweenList::Make();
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
