/*
 * Fills the registry with the economy's scene components: the money counter, the coin burst, the
 * gold claim objects and the energy displays, each under a string equal to its class name.
 */
#include "game/economy/RegisterEconomyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/economy/CoinParticleProvider.h"
#include "game/economy/EnergyProviders.h"
#include "game/economy/GoldClaimObject.h"
#include "game/economy/GoldClaimTextObject.h"
#include "game/economy/MoneyTextProvider.h"

// Scene files refer to components by these strings, so a class that is renamed has to keep its old
// string, or the scenes must change with it.
void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<MoneyTextProvider>("MoneyTextProvider");
    registry.Register<CoinParticleProvider>("CoinParticleProvider");
    registry.Register<GoldClaimObject>("GoldClaimObject");
    registry.Register<GoldClaimTextObject>("GoldClaimTextObject");
    registry.Register<EnergyTextProvider>("EnergyTextProvider");
    registry.Register<EnergyTimeTextProvider>("EnergyTimeTextProvider");
    registry.Register<EnergyMenuProvider>("EnergyMenuProvider");
    registry.Register<EnergyPlusButton>("EnergyPlusButton");
    registry.Register<RoadMapEnergyMenuProvider>("RoadMapEnergyMenuProvider");
}
