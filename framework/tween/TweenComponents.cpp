#include "framework/tween/TweenComponents.h"

#include <algorithm>
#include <cmath>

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
    const float normalized = std::min(currentTime, _duration) / _duration;
    // A zero duration gives 0/0: a timer with no length is at its end.
    return _curve->Evaluate(std::isnan(normalized) ? 1.0f : normalized);
}

}  // namespace Zelvo::Ecs::Tween
