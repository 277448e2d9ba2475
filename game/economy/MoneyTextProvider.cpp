#include "game/economy/MoneyTextProvider.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/data/DataManager.h"

void MoneyTextProvider::OnEntityCreated(engine::ecs::World& world, engine::ecs::Entity) {
    if (!value.moneyText) return;
    // Before the installer has registered its services there is no balance to show yet; the
    // level-loaded refresh writes it.
    try {
        for (const Zelvo::Ecs::Injection& i : Zelvo::Ecs::ZelvoInject::GetWorldInjections(world))
            if (auto* data = dynamic_cast<Zelvo::DataManager*>(i.object)) {
                value.moneyText->text = std::to_string(data->GameData.money);
                return;
            }
    } catch (const std::logic_error&) {
    }
}
