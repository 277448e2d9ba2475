/*
 * Keeps the gold labels in step with the balance. A level load writes the stored balance directly,
 * while a money update creates an animation entity and, for a gain, starts the coin burst.
 * OnUpdate then advances the animation entities, each writing to all labels through ShowAll, and
 * removes an animation once its time is up. OnAwake arranges for the system to run on those two
 * events or while an animation exists.
 */
#include "game/economy/MoneyTextSystem.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManagerEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

// One coin per 4 gold, rounded down and held between 6 and 30: 50 gold gives 12 coins, and 120 is
// the first amount to reach the cap.
int MoneyTextSystem::CoinCount(int amount) {
    return std::clamp(amount / 4, 6, 30);
}

void MoneyTextSystem::ShowAll(int value) {
    // Written into the labels' own buffers: a count-up allocates nothing per frame.
    char digits[16];
    // A 32-bit int needs at most 11 characters with its sign, so the buffer cannot run out and the
    // error code is not looked at. No terminator is written; the text ends at the returned
    // pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    _moneyTextQuery.ForEach([&](engine::ecs::Entity, MoneyTextComponent& counter) {
        if (counter.moneyText) counter.moneyText->text.assign(digits, end);
    });
}

namespace {
// The canvas point of an interface object's pivot; a plain scene object has none.
bool CanvasPoint(const engine::GameObject* object, engine::Vector2& out) {
    const auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return false;
    out = rect->localToCanvas().Apply({0, 0});
    return true;
}
}  // namespace

void MoneyTextSystem::StartCoinBurst(int amount) {
    // Read once before the loop and cleared after it, so every emitter uses the same source and a
    // later gain without a new marker starts from the default point.
    const bool fromClaimBar = !Zelvo::Ecs::QueryExtensions::IsEmpty(_claimActiveQuery);
    _coinParticleQuery.ForEach([&](engine::ecs::Entity, CoinParticleComponent& coins) {
        if (!coins.particleImage) return;
        engine::ui::UIParticleSystem& emitter = *coins.particleImage;
        emitter.burstCount = CoinCount(amount);
        engine::Vector2 source, origin;
        // The origin is relative to the emitter: a source at (300, 100) and an emitter at (100,
        // 40) give (200, 60). If either point is missing, the emitter keeps its previous origin
        // and still plays.
        if (CanvasPoint(fromClaimBar ? coins.sourceTransform1 : coins.sourceTransform2, source) &&
            CanvasPoint(emitter.gameObject(), origin))
            emitter.emissionOrigin = source - origin;
        emitter.Play();
    });
    if (fromClaimBar) _claimActiveQuery.RemoveAllEntities();
}

void MoneyTextSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent, MoneyUpdateEvent>(*this);
    _moneyTextAnimationQuery.WakeWhenMatching(*this);
}

void MoneyTextSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    if (Events::HasEvent<LevelLoadedEvent>(world)) ShowAll(_dataManager->GameData.money);

    for (const MoneyUpdateEvent& update : Events::ListenEvent<MoneyUpdateEvent>(world)) {
        // The count starts at the current balance less the change: 150 after a gain of 50 starts
        // at 100. The subtraction is done in 64 bits so that it cannot overflow an int.
        const int money = _dataManager->GameData.money;
        // The delay follows the balance, not the sign of the change: a payment that leaves gold waits too.
        world.Set(world.CreateEntity(),
                  MonetTextAnimationComponent{
                      true, static_cast<float>(static_cast<int64_t>(money) - update.amount),
                      static_cast<float>(update.totalMoney), 0, _setting->moneyAnimationTime,
                      money > 0 ? _setting->moneyIncreaseDelayTime : 0.0f});
        if (update.amount >= 1) StartCoinBurst(update.amount);
    }

    _moneyTextAnimationQuery.ForEach([&](engine::ecs::Entity e, MonetTextAnimationComponent& anim) {
        if (!world.Has<MonetTextAnimationComponent>(e)) return;
        anim.coinEffectTime -= deltaTime;
        if (anim.coinEffectTime > 0) return;
        anim.totalTime += deltaTime;
        // Halfway through, a count from 100 to 150 shows 125. An animation time of 0 makes this
        // infinite and goes straight to the end value.
        const float t = anim.totalTime / anim.animationTime;
        if (t <= 1) {
            ShowAll(static_cast<int>(anim.startMoney + (anim.endMoney - anim.startMoney) * t));
        } else {
            // The last step rarely lands on exactly 1, so the end value is written outright before
            // the animation goes.
            ShowAll(static_cast<int>(anim.endMoney));
            world.Remove<MonetTextAnimationComponent>(e);
        }
    });
}
