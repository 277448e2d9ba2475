/*
 * Copies the energy balance, the count-down and the refill's price and size to the screen without
 * changing them. The refill menu and the road map button react to events, while the counters are
 * checked on each update. The counter system keeps its last formatted texts and compares the
 * labels with them, so a label that appears later is filled even when the energy has not moved.
 */
#include "game/economy/EnergyScreenSystems.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/services/RemoteManager.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace {
// Into the label's own buffer: a label rewritten every frame allocates nothing.
void Write(engine::ui::Text* label, int value) {
    if (!label) return;
    // An int needs at most 11 characters with its sign, so the conversion always fits.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label->text.assign(digits, end);
}
}  // namespace

void EnergyMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<OpenEnergyMenu, CloseEnergyMenu>(*this);
}

void EnergyMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (Events::HasEvent<OpenEnergyMenu>(world))
        _energyMenuQuery.ForEach([&](engine::ecs::Entity, EnergyMenuComponent& menu) {
            if (menu.parent) menu.parent->SetActive(true);
            Write(menu.energyCostMoneyText, RemoteManager::EnergyPrice);
            if (menu.energyAmountText) {
                Write(menu.energyAmountText, RemoteManager::MaxEnergy);
                // Goes in after Write, which replaces the whole text; a limit of 5 shows as "+5".
                menu.energyAmountText->text.insert(0, 1, '+');
            }
        });
    // Handled after opening, so if both events arrive in the same frame the menu ends up hidden.
    if (Events::HasEvent<CloseEnergyMenu>(world))
        _energyMenuQuery.ForEach([&](engine::ecs::Entity, EnergyMenuComponent& menu) {
            if (menu.parent) menu.parent->SetActive(false);
        });
}

// Drops the fraction and turns a count-down at or below zero into 0, so the result never collides
// with the negative kFull.
int EnergyUISystem::WholeSeconds(float seconds) {
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

void EnergyUISystem::FormatCountDown(float seconds, char (&out)[8]) {
    const int whole = WholeSeconds(seconds);
    // 3725 s is minute 62, shown as 02, and second 5: "02:05". The remainders keep each field to
    // two digits, so the text and its terminator fit the buffer.
    std::snprintf(out, sizeof out, "%02d:%02d", (whole / 60) % 60, whole % 60);
}

void EnergyUISystem::OnUpdate(float) {
    const int energy = _dataManager->GameData.energyData.currentEnergy;
    if (energy != _countShown) {
        const auto end = std::to_chars(_countText, _countText + sizeof _countText - 1, energy).ptr;
        *end = '\0';
        _countLength = static_cast<size_t>(end - _countText);
        _countShown = energy;
    }
    const std::string_view count(_countText, _countLength);
    _energyTextQuery.ForEach([&](engine::ecs::Entity, EnergyTextComponent& label) {
        if (label.countText && label.countText->text != count) label.countText->text.assign(count);
    });
    // The time labels are written inside this loop, so without a count-down entity they keep the
    // text they have.
    _energyTimeQuery.ForEach([&](engine::ecs::Entity, EnergyTimeComponent& countDown) {
        // The count-down's text moves once a second: it is formatted only when its second changes,
        // and a label is written only when it shows something else.
        const int second = energy < RemoteManager::MaxEnergy ? WholeSeconds(countDown.time) : kFull;
        // The starting value -2 matches neither kFull nor a real second, so the first pass always
        // formats.
        if (second != _countDownShown) {
            if (second == kFull)
                std::snprintf(_countDownText, sizeof _countDownText, "MAX");
            else
                FormatCountDown(countDown.time, _countDownText);
            _countDownLength = std::strlen(_countDownText);
            _countDownShown = second;
        }
        const std::string_view shown(_countDownText, _countDownLength);
        _energyTimeTextQuery.ForEach([&](engine::ecs::Entity, EnergyTimeTextComponent& label) {
            if (label.timeText && label.timeText->text != shown) label.timeText->text.assign(shown);
        });
    });
}

void RoadMapEnergyMenuSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void RoadMapEnergyMenuSystem::OnUpdate(float) {
    if (!Events::HasEvent<LevelLoadedEvent>(*World)) return;
    // Read only when a level has loaded; energy that changes afterwards does not move the button
    // until the next such event.
    const bool empty = _dataManager->GameData.energyData.currentEnergy == 0;
    _roadMapEnergyQuery.ForEach([&](engine::ecs::Entity, RoadMapEnergyMenuComponent& roadMap) {
        if (roadMap.energyPlusObject) roadMap.energyPlusObject->SetActive(empty);
    });
}
