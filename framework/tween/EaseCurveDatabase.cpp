#include "framework/tween/EaseCurveDatabase.h"

#include <stdexcept>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "framework/tween/EasingCurve.h"

namespace Zelvo::Ecs::Tween {

namespace {

// Built in enumeration order on first use; a function-local static so that no other static's
// initialisation can see it half-built.
const std::vector<engine::AnimationCurve>& Curves() {
    static const std::vector<engine::AnimationCurve> curves = [] {
        std::vector<engine::AnimationCurve> built;
        built.reserve(kEaseCount);
        for (int32_t i = 0; i < kEaseCount; ++i)
            built.push_back(EasingCurve::EaseToCurve(static_cast<Ease>(i)));
        return built;
    }();
    return curves;
}

}  // namespace

const engine::AnimationCurve& EaseCurveDatabase::Get(Ease ease) {
    const auto index = static_cast<int32_t>(ease);
    if (index < 0 || index >= kEaseCount)
        throw std::invalid_argument("Undefined Easing Function: " + EaseName(ease));
    return Curves()[static_cast<size_t>(index)];
}

}  // namespace Zelvo::Ecs::Tween
