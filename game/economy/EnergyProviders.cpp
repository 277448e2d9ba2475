/*
 * Connects the energy buttons to the game through events: taps end in static methods that look up
 * the default world, read the balances from DataManager where they need them, and send events for
 * other systems to act on. Nothing here shows or hides the menu itself. Without a default world a
 * tap does nothing.
 */
#include "game/economy/EnergyProviders.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/RemoteManager.h"
#include "game/types/EnergyEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void EnergyMenuProvider::Start() {
    LateEntityProvider::Start();
    // The listeners call static methods and capture nothing, so they hold no pointer to this
    // provider.
    if (closeButton) closeButton->AddListener([] { CloseMenu(); });
    if (refillButton) refillButton->AddListener([] { RewardButton(); });
}

void EnergyMenuProvider::OpenMenu() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    const auto& data = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
    if (data.GameData.energyData.currentEnergy < RemoteManager::MaxEnergy)
        Events::SendEvent(*world, OpenEnergyMenu{});
}

void EnergyMenuProvider::CloseMenu() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Events::SendEvent(*world, CloseEnergyMenu{});
}

void EnergyMenuProvider::RewardButton() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    auto& data = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
    // Checked before anything is granted; gold equal to the price is enough. With a price of 900,
    // 899 is refused and 900 passes.
    if (data.GameData.money < RemoteManager::EnergyPrice) {
        engine::Log::Info(" not Enough Money energy");
        Events::SendEvent(*world, NotEnoughMoneyEvent{});
        return;
    }
    data.EarnEnergy(RemoteManager::MaxEnergy);
    data.EarnMoney(-RemoteManager::EnergyPrice);
    // Sent only after a purchase, so a refused one does not ask the menu to close.
    Events::SendEvent(*world, CloseEnergyMenu{});
    Events::SendEvent(*world, EnergyPurchasedEvent{});
}

void EnergyPlusButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
        button->AddListener([] { EnergyMenuProvider::OpenMenu(); });
}

void RoadMapEnergyMenuProvider::Start() {
    LateEntityProvider::Start();
    if (!value.energyPlusObject) return;
    if (auto* button = value.energyPlusObject->GetComponent<engine::ui::Button>())
        button->AddListener([] { OpenEnergyMenu(); });
}
