#include "framework/tween/TweenComponents.h"

#include <algorithm>

#include "engine/core/AnimationCurve.h"

namespace Zelvo::Ecs::Tween {

void TweenList::Append(TweenList&& other) {
    _tweens.reserve(_tweens.size() + other._tweens.size());
    for (auto& tween : other._tweens) _tweens.push_back(std::move(tween));
    other._tweens.clear();
}

bool TweenList::IsComplete() const {
    return std::all_of(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsComplete(); });
}

float BasicTweenComponent::EvaluateTime() const {
    return _curve->Evaluate(std::min(currentTime, _duration) / _duration);
}

}  // namespace Zelvo::Ecs::Tween
