/*
 * Hands out animation curves by const reference, chosen either by an Ease value passed to Get or
 * by a method named after the ease. Each named method is a one-line forward to Get, so every
 * lookup takes the same path and ends in the same table. All methods are static and the class
 * declares no data, so no object is needed and there is nothing to set up before the first call.
 */
#pragma once
// One ready-made curve per ease, shared by every tween for the life of the program and never
// changed. The table is built on first use, so tweens never convert eases at run time.

#include "framework/tween/Ease.h"

namespace engine {
// A declaration is enough because the methods only pass references on. Code that reads a curve's
// keys or evaluates it needs the full definition from the engine header.
class AnimationCurve;
}

namespace Zelvo::Ecs::Tween {

// Bind results with auto& or const auto&; plain auto drops the reference and asks for a copy of
// the curve.
class EaseCurveDatabase {
  public:
    // Throws std::invalid_argument for a value outside the enumeration.
    static const engine::AnimationCurve& Get(Ease ease);

    // The named methods pass enumerators of Ease, so the range error described for Get concerns
    // values cast from integers. A new ease needs its own line here only if callers want to reach
    // it by name.
    static const engine::AnimationCurve& EaseInQuad() { return Get(Ease::EaseInQuad); }
    static const engine::AnimationCurve& EaseOutQuad() { return Get(Ease::EaseOutQuad); }
    static const engine::AnimationCurve& EaseInOutQuad() { return Get(Ease::EaseInOutQuad); }
    static const engine::AnimationCurve& EaseInCubic() { return Get(Ease::EaseInCubic); }
    static const engine::AnimationCurve& EaseOutCubic() { return Get(Ease::EaseOutCubic); }
    static const engine::AnimationCurve& EaseInOutCubic() { return Get(Ease::EaseInOutCubic); }
    static const engine::AnimationCurve& EaseInQuart() { return Get(Ease::EaseInQuart); }
    static const engine::AnimationCurve& EaseOutQuart() { return Get(Ease::EaseOutQuart); }
    static const engine::AnimationCurve& EaseInOutQuart() { return Get(Ease::EaseInOutQuart); }
    static const engine::AnimationCurve& EaseInQuint() { return Get(Ease::EaseInQuint); }
    static const engine::AnimationCurve& EaseOutQuint() { return Get(Ease::EaseOutQuint); }
    static const engine::AnimationCurve& EaseInOutQuint() { return Get(Ease::EaseInOutQuint); }
    static const engine::AnimationCurve& EaseInSine() { return Get(Ease::EaseInSine); }
    static const engine::AnimationCurve& EaseOutSine() { return Get(Ease::EaseOutSine); }
    static const engine::AnimationCurve& EaseInOutSine() { return Get(Ease::EaseInOutSine); }
    static const engine::AnimationCurve& EaseInExpo() { return Get(Ease::EaseInExpo); }
    static const engine::AnimationCurve& EaseOutExpo() { return Get(Ease::EaseOutExpo); }
    static const engine::AnimationCurve& EaseInOutExpo() { return Get(Ease::EaseInOutExpo); }
    static const engine::AnimationCurve& EaseInCirc() { return Get(Ease::EaseInCirc); }
    static const engine::AnimationCurve& EaseOutCirc() { return Get(Ease::EaseOutCirc); }
    static const engine::AnimationCurve& EaseInOutCirc() { return Get(Ease::EaseInOutCirc); }
    // Linear and Step are fetched like the others, although EasingCurve has no control points for
    // them.
    static const engine::AnimationCurve& Linear() { return Get(Ease::Linear); }
    static const engine::AnimationCurve& Spring() { return Get(Ease::Spring); }
    static const engine::AnimationCurve& EaseInBounce() { return Get(Ease::EaseInBounce); }
    static const engine::AnimationCurve& EaseOutBounce() { return Get(Ease::EaseOutBounce); }
    static const engine::AnimationCurve& EaseInOutBounce() { return Get(Ease::EaseInOutBounce); }
    static const engine::AnimationCurve& EaseInBack() { return Get(Ease::EaseInBack); }
    static const engine::AnimationCurve& EaseOutBack() { return Get(Ease::EaseOutBack); }
    static const engine::AnimationCurve& EaseInOutBack() { return Get(Ease::EaseInOutBack); }
    static const engine::AnimationCurve& EaseInElastic() { return Get(Ease::EaseInElastic); }
    static const engine::AnimationCurve& EaseOutElastic() { return Get(Ease::EaseOutElastic); }
    static const engine::AnimationCurve& EaseInOutElastic() { return Get(Ease::EaseInOutElastic); }
    static const engine::AnimationCurve& Step() { return Get(Ease::Step); }
};

}  // namespace Zelvo::Ecs::Tween
