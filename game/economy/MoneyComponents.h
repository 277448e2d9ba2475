#pragma once
// Gold rewards waiting to be taken, the claim bar's multiplier, and the counters on screen.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
class UIParticleSystem;
}  // namespace engine::ui

// The base gold of a reward waiting to be taken; one entity per reward.
struct MoneyRevenueComponent {
    int baseMoneyRevenue = 0;
};

// The multiplier under the claim bar's marker; one entity per claim bar.
struct MoneyClaimComponent {
    int claimFactor = 0;
};

// A claim succeeded: the coin burst starts at the claim bar.
struct MonetClaimActiveComponent {};

// A money counter on screen.
struct MoneyTextComponent {
    engine::ui::Text* moneyText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("moneyText", moneyText);
    }
};

// One running count-up of every counter; times in seconds.
struct MonetTextAnimationComponent {
    bool isStart = false;
    float startMoney = 0;
    float endMoney = 0;
    float totalTime = 0;
    float animationTime = 0;
    float coinEffectTime = 0;
};

// One running shake of a counter.
struct MoneyAnimComponent {
    float time = 0;
    bool isStart = false;
    engine::Vector3 startPos;
};

// The coin burst emitter and where it may start: 1 the claim bar, 2 the default point.
struct CoinParticleComponent {
    engine::ui::UIParticleSystem* particleImage = nullptr;
    engine::GameObject* sourceTransform1 = nullptr;
    engine::GameObject* sourceTransform2 = nullptr;

    template <class V>
    void Visit(V& v) {
        v("particleImage", particleImage);
        v("sourceTransform1", sourceTransform1);
        v("sourceTransform2", sourceTransform2);
    }
};
