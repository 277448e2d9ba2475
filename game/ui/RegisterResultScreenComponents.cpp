/*
 * Binds the result screens' and fake ad panels' classes to their scene names, then hands the same
 * registry to the economy registration, so one call covers both sets.
 */
#include "game/ui/RegisterResultScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/RegisterEconomyComponents.h"
#include "game/services/FakeAdsMenu.h"
#include "game/ui/FailMenuProvider.h"
#include "game/ui/MoveFailUIProvider.h"
#include "game/ui/SuccessMenuProvider.h"
#include "game/ui/TimeFailUIProvider.h"

void RegisterResultScreenComponents(engine::ComponentRegistry& registry) {
    // Scene files refer to these strings, so renaming a class must leave its string unchanged.
    registry.Register<SuccessMenuProvider>("SuccessMenuProvider");
    registry.Register<MoveFailUIProvider>("MoveFailUIProvider");
    registry.Register<TimeFailUIProvider>("TimeFailUIProvider");
    registry.Register<FailMenuProvider>("FailMenuProvider");
    registry.Register<FakeAdsMenu>("FakeAdsMenu");
    registry.Register<FakeInterstitial>("FakeInterstitial");
    registry.Register<FakeRewarded>("FakeRewarded");
    RegisterEconomyComponents(registry);
}
