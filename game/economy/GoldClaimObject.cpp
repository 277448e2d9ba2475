/*
 * Sweeps a marker between two limits and turns its position into a multiplier. Start measures the
 * bar, creates the claim entity and reads the label sizes from Setting; Tick then moves the
 * marker, enlarges the label under it and writes the factor into MoneyClaimComponent, where
 * MoneySystem reads it on a claim. Either of two events stops the sweep, and only Start sets it
 * going again.
 */
#include "game/economy/GoldClaimObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/core/Setting.h"
#include "game/economy/MoneyComponents.h"
#include "game/economy/MoneyEvents.h"
#include "game/economy/ObjectPlacement.h"

namespace Events = Zelvo::Ecs::EventSystem;

void GoldClaimObject::Start() {
    // Tick dereferences the limits and indexes both lists up to claimStep - 1 without further
    // checks, so bad authoring has to stop here. Null labels inside the list are allowed.
    if (!leftLimit || !rightLimit || claimStep < 1 || static_cast<int>(claimFactorList.size()) < claimStep ||
        static_cast<int>(claimFactorTextList.size()) < claimStep)
        throw std::logic_error(
            "GoldClaimObject: limits, and claimStep multipliers and labels, must be authored");
    totalDist =
        engine::Vector3::Distance(ObjectPlacement::Get(*leftLimit), ObjectPlacement::Get(*rightLimit));
    // Length of one segment: limits 500 apart with claimStep 5 give 100, so a marker 250 from the
    // left falls in segment 2.
    claimLimit = totalDist / static_cast<float>(claimStep);
    if (arrowObject) ObjectPlacement::Set(*arrowObject, ObjectPlacement::Get(*leftLimit));
    isRightDirectionActive = true;
    totalTime = 0;
    engine::ecs::World* world = engine::ecs::World::Default();
    if (world) {
        _claimEntity = world->CreateEntity();
        world->Set(_claimEntity, MoneyClaimComponent{0});
        const Setting& setting = Zelvo::Ecs::ZelvoInject::GetInjection<Setting>(*world);
        textSize = setting.goldClaimBarTextSize;
        textScaleSize = setting.goldClaimBarTextScaleSize;
    }
    isStart = isClaimActive = true;
    // No label is enlarged yet, so the first Tick has none to shrink back.
    previousStepIndex = -1;
}

void GoldClaimObject::Update() {
    Tick(engine::Time::deltaTime());
}

void GoldClaimObject::Tick(float deltaTime) {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (world) {
        if (Events::HasEvent<MoneyEvent>(*world)) isClaimActive = false;
        if (Events::HasEvent<StopClaimMoneyEvent>(*world)) isStart = false;
    }
    // Returning here leaves the last factor in the claim record, so a later claim pays what the
    // marker stopped on.
    if (!isStart || !isClaimActive) return;

    totalTime += deltaTime;
    const float t = totalTime / animationTime;
    // A long frame can push t past 1; clamping holds the marker on the limit, while the unclamped
    // t still triggers the turn below.
    const float c = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 left = ObjectPlacement::Get(*leftLimit);
    const engine::Vector3 right = ObjectPlacement::Get(*rightLimit);
    const engine::Vector3 marker =
        isRightDirectionActive ? left + (right - left) * c : right + (left - right) * c;
    if (arrowObject) ObjectPlacement::Set(*arrowObject, marker);

    // Exactly on the right end is still the last segment.
    int index = claimLimit > 0 ? static_cast<int>(engine::Vector3::Distance(left, marker) / claimLimit) : 0;
    if (index >= claimStep) index = claimStep - 1;
    // Font sizes are touched only when the marker crosses into another segment.
    if (index != previousStepIndex) {
        if (engine::ui::Text* label = claimFactorTextList[index])
            label->fontSize = static_cast<int>(textScaleSize * textSize);
        if (previousStepIndex != -1)
            if (engine::ui::Text* label = claimFactorTextList[previousStepIndex])
                label->fontSize = static_cast<int>(textSize);
        previousStepIndex = index;
    }
    step = claimFactorList[index];
    if (t >= 1) {
        // The next sweep starts from the end just reached, so the marker does not jump.
        totalTime = 0;
        isRightDirectionActive = !isRightDirectionActive;
    }
    if (world && world->IsAlive(_claimEntity))
        if (auto* claim = world->TryGet<MoneyClaimComponent>(_claimEntity)) claim->claimFactor = step;
}
