#pragma once
// Chaining helpers for building tweens. Each takes a tween and hands the same tween back, so calls
// nest: OnEndAddComponent<B>(OnEndRemoveComponent<A>(tween)) ends by adding B, then removing A.
// A tween passed as a temporary comes back by value; one passed by name comes back by reference.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ecs/World.h"
#include "framework/tween/ComponentHolder.h"
#include "framework/tween/ITween.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenPool.h"

namespace Zelvo::Ecs::Tween {

template <class T>
concept TweenValue = std::derived_from<std::remove_cvref_t<T>, ITween>;

struct TweenExtension {
    template <class T, TweenValue TTween>
    static TTween OnEndAddComponent(TTween&& tween) {
        Attach(tween, std::allocate_shared<ComponentTypeHolder<T>>(TweenAllocator<ComponentTypeHolder<T>>(),
                                                                   HolderType::Add));
        return std::forward<TTween>(tween);
    }

    template <class T, TweenValue TTween>
    static TTween OnEndRemoveComponent(TTween&& tween) {
        Attach(tween, std::allocate_shared<ComponentTypeHolder<T>>(TweenAllocator<ComponentTypeHolder<T>>(),
                                                                   HolderType::Remove));
        return std::forward<TTween>(tween);
    }

    template <class T, TweenValue TTween>
    static TTween OnEndSetComponent(TTween&& tween, T value) {
        Attach(tween, std::allocate_shared<ComponentTypeHolder<T>>(TweenAllocator<ComponentTypeHolder<T>>(),
                                                                   HolderType::Set, std::move(value)));
        return std::forward<TTween>(tween);
    }

    template <TweenValue TTween>
    static TTween SetLoop(TTween&& tween, int32_t loopCount, TweenLoopType tweenLoopType) {
        tween.LoopCount = loopCount;
        tween.LoopType = tweenLoopType;
        return std::forward<TTween>(tween);
    }

    // Sets a component holding tweens when the entity has none; otherwise moves each of the given
    // tweens to the end of the entity's list, so running tweens keep their times. The given list
    // is left empty in that case.
    static TransformTweenComponent& AddOrSetTransformTween(engine::ecs::World& world,
                                                           engine::ecs::Entity entity, TweenListPtr tweens);
    static UiRectTweenComponent& AddOrSetUiRectTween(engine::ecs::World& world, engine::ecs::Entity entity,
                                                     TweenListPtr tweens);

  private:
    template <class TTween, class THolder>
    static void Attach(TTween& tween, std::shared_ptr<THolder> holder) {
        if (tween.HasComponentHolder && tween.ComponentHolder) holder->SetParent(tween.ComponentHolder);
        tween.ComponentHolder = std::move(holder);
        tween.HasComponentHolder = true;
    }
};

}  // namespace Zelvo::Ecs::Tween
