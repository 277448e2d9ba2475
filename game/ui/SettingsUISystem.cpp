/*
 * Switches the parent object of the settings components on or off in reply to the open and close
 * events.
 */
#include "game/ui/SettingsUISystem.h"

#include "engine/scene/GameObject.h"
#include "framework/events/EventHub.h"
#include "game/ui/SettingsEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::UI::System {

void SettingsUISystem::OnAwake() {
    Events::RunOnlyOnEvents<OpenSettingsUIEvent, CloseSettingsUIEvent>(*this);
}

void SettingsUISystem::OnUpdate(float) {
    const bool open = Events::HasEvent<OpenSettingsUIEvent>(*World);
    const bool close = Events::HasEvent<CloseSettingsUIEvent>(*World);
    if (!open && !close) return;
    _settingQuery.ForEach([&](engine::ecs::Entity, SettingUIComponent& setting) {
        if (!setting.parent) return;
        // The order of these two lines settles a frame that has both events: the close is applied
        // last and wins.
        if (open) setting.parent->SetActive(true);
        if (close) setting.parent->SetActive(false);
    });
}

}  // namespace Game::UI::System
