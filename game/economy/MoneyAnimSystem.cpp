/*
 * A NotEnoughMoneyEvent puts a MoneyAnimComponent on the counters; later updates move each
 * counter's parent along a curve until the time is up, then take the component off. The
 * component's presence is what marks a shake as running.
 */
#include "game/economy/MoneyAnimSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/economy/MoneyEvents.h"
#include "game/economy/ObjectPlacement.h"

using Zelvo::Ecs::QueryExtensions;

namespace {
// Picks the text's parent, so whatever else sits under it moves along; null when the text or its
// parent is missing.
engine::GameObject* ShakenObject(const MoneyTextComponent& counter) {
    if (!counter.moneyText) return nullptr;
    engine::Transform* parent = counter.moneyText->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}
}  // namespace

void MoneyAnimSystem::OnAwake() {
    Zelvo::Ecs::EventSystem::RunOnlyOnEvents<NotEnoughMoneyEvent>(*this);
    // The event covers only the start of a shake; this wakes the system for the frames that
    // follow.
    _moneyAnimQuery.WakeWhenMatching(*this);
}

void MoneyAnimSystem::OnUpdate(float deltaTime) {
    engine::ecs::World& world = *World;
    // A shake already running is not restarted.
    if (Zelvo::Ecs::EventSystem::HasEvent<NotEnoughMoneyEvent>(world) &&
        QueryExtensions::IsEmpty(_moneyAnimQuery))
        _moneyTextQuery.ForEach(
            [&](engine::ecs::Entity e, MoneyTextComponent&) { world.Set(e, MoneyAnimComponent{}); });

    _moneyAnimQuery.ForEach(
        [&](engine::ecs::Entity e, MoneyTextComponent& counter, MoneyAnimComponent& anim) {
            engine::GameObject* shaken = ShakenObject(counter);
            if (!anim.isStart) {
                // The first pass only records the resting position; time starts to count on the
                // next one.
                anim.isStart = true;
                if (shaken) anim.startPos = ObjectPlacement::Get(*shaken);
                return;
            }
            anim.time += deltaTime;
            const float t = anim.time / _setting->moneyShakeAnimTime;
            if (t > 1) {
                world.Remove<MoneyAnimComponent>(e);
                return;
            }
            if (!shaken) return;
            engine::Vector3 p = anim.startPos;
            // Measured from the resting x, not the current one, so offsets do not add up: rest
            // 100, curve 0.5 and magnitude 20 give 110.
            p.x = anim.startPos.x + _setting->moneyShakeAnim.Evaluate(t) * _setting->moneyShakeAnimMagnitude;
            ObjectPlacement::Set(*shaken, p);
        });
}
