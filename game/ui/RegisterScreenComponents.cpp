/*
 * Ties the names written in scene files to the C++ classes of the road map, challenge, boss offer,
 * booster, gold item and HUD scripts. The registry is handed in by the caller and is only added to
 * here. Each string is a contract with the scene data: a class can be renamed freely in C++, but
 * changing its string means changing the scenes that use it.
 */
#include "game/ui/RegisterScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flow/BossOfferProvider.h"
#include "game/flow/ChallengeLevelObject.h"
#include "game/ui/BoosterMenuProvider.h"
#include "game/ui/ChallengeCountsComponent.h"
#include "game/ui/ChallengeLevelMenuProvider.h"
#include "game/ui/GoldItemMenuProvider.h"
#include "game/ui/HudProviders.h"
#include "game/ui/LevelUIObject.h"
#include "game/ui/RoadMapUIProvider.h"

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<ChallengeCountsProvider>("ChallengeCountsProvider");
    registry.Register<RoadMapUIProvider>("RoadMapUIProvider");
    // RoadMapMenuSystem asks for this component on each badge it instantiates, and skips a badge
    // that has none.
    registry.Register<LevelUIObject>("LevelUIObject");
    registry.Register<ChallengeLevelObject>("ChallengeLevelObject");
    registry.Register<GridScreenObject>("GridScreenObject");
    registry.Register<ChallengeLevelMenuProvider>("ChallengeLevelMenuProvider");
    registry.Register<ChallengeLevelPopUpProvider>("ChallengeLevelPopUpProvider");
    registry.Register<BossOfferProvider>("BossOfferProvider");
    registry.Register<GoldItemMenuProvider>("GoldItemMenuProvider");
    registry.Register<BoosterMenuProvider>("BoosterMenuProvider");
    registry.Register<InGameMenuProvider>("InGameMenuProvider");
    registry.Register<LevelStateUIObject>("LevelStateUIObject");
    registry.Register<MainMenuProvider>("MainMenuProvider");
    registry.Register<MoneyMenuProvider>("MoneyMenuProvider");
    registry.Register<BoosterPopUpMenuProvider>("BoosterPopUpMenuProvider");
}
