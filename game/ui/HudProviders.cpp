/*
 * Connects the display's buttons to the event hub when the scene objects start. The handlers are
 * static and look up the default world at the moment of the press, so they hold no provider or
 * world pointer. Most only send one event for the menu systems to act on; Restart also checks and
 * spends energy.
 */
#include "game/ui/HudProviders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/core/DeveloperOptions.h"
#include "game/data/DataManager.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"
#include "game/ui/SettingsEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace {
// Sends a default-constructed event, or nothing when there is no default world.
template <class E>
void Send() {
    if (engine::ecs::World* world = engine::ecs::World::Default()) Events::SendEvent(*world, E{});
}
}  // namespace

void InGameMenuProvider::Start() {
    LateEntityProvider::Start();
    if (restartButton) restartButton->AddListener([] { Restart(); });
    for (engine::ui::Button* test : {successButton, failureButton}) {
        if (!test) continue;
        // Without the developer options the button's object is deactivated and gets no listener.
        if (!DeveloperOptions::testButtons) {
            test->gameObject()->SetActive(false);
            continue;
        }
        if (test == successButton)
            test->AddListener([] { SuccessButton(); });
        else
            test->AddListener([] { FailureButton(); });
    }
}

void InGameMenuProvider::Restart() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    auto& data = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
    // The check comes before the event, so a refused restart neither reloads nor spends: energy 1
    // still restarts, energy 0 does not.
    if (data.GameData.energyData.currentEnergy <= 0) {
        Events::SendEvent(*world, OpenEnergyMenu{});
        return;
    }
    Events::SendEvent(*world, LevelRestartEvent{});
    data.EarnEnergy(-1);
}

void InGameMenuProvider::SuccessButton() {
    Send<LevelSuccessEvent>();
}

void InGameMenuProvider::FailureButton() {
    Send<LevelFailEvent>();
}

void MainMenuProvider::Start() {
    LateEntityProvider::Start();
    if (settingsButton) settingsButton->AddListener([] { OpenSettings(); });
}

void MainMenuProvider::OpenSettings() {
    Send<OpenSettingsUIEvent>();
}

void BoosterPopUpMenuProvider::Start() {
    LateEntityProvider::Start();
    // Both introductions share one dismissal event, so the handler need not know which of them is
    // open.
    for (engine::ui::Button* button : {screwContinueButton, stickContinueButton})
        if (button) button->AddListener([] { Continue(); });
}

void BoosterPopUpMenuProvider::Continue() {
    Send<DeactivateBoosterPopUpEvent>();
}
