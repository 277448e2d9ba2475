/*
 * Builds what one scene's world needs and takes it down again. InjectInit creates or looks up the
 * shared objects and registers their addresses for injection; SystemsInit fills three groups with
 * systems, whose Inject methods ask for such objects; InstallerDisable disposes the world before
 * freeing the objects the installer owns. The injected pointers are raw, so each object has to
 * stay alive until the world is gone. The content and theme data are not owned here and are not
 * freed here.
 */
#include "game/installer/MainInstaller.h"

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/board/BackgroundChangeSystem.h"
#include "game/board/DisableCurrentScrewSystem.h"
#include "game/board/DisableScrewOutImageSystem.h"
#include "game/board/LockedHoleSystems.h"
#include "game/board/MovingObjectControlSystem.h"
#include "game/board/PickScrewSystem.h"
#include "game/board/PickedScrewConstantColliderPositionSystem.h"
#include "game/board/ScrewCastRaySystem.h"
#include "game/board/ScrewMovementCompleteCheckSystem.h"
#include "game/board/ScrewMovementSystem.h"
#include "game/board/ShadowEffectSystem.h"
#include "game/board/StickInitSystem.h"
#include "game/boosters/BoosterRewardSystem.h"
#include "game/boosters/HammerAnimationSystem.h"
#include "game/boosters/RemoveScrewBoosterAnimSystem.h"
#include "game/boosters/ScrewRemoveBoosterSystem.h"
#include "game/boosters/StickRemoveBoosterSystem.h"
#include "game/core/DestroySystem.h"
#include "game/core/InputSystem.h"
#include "game/economy/EnergyScreenSystems.h"
#include "game/economy/EnergyTimeSystems.h"
#include "game/economy/MoneyAnimSystem.h"
#include "game/economy/MoneySystem.h"
#include "game/economy/MoneyTextSystem.h"
#include "game/flow/BossOfferPopupSystem.h"
#include "game/flow/DelayedLevelEndSystem.h"
#include "game/flow/LevelStateEndSystem.h"
#include "game/flow/LevelSuccessSystem.h"
#include "game/flow/LevelSystem.h"
#include "game/flow/MoveCountControlSystem.h"
#include "game/flow/TimeControlSystem.h"
#include "game/services/AdsSystem.h"
#include "game/services/AdsWrapper.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/DebugPanelWrapperSystem.h"
#include "game/services/HapticSystem.h"
#include "game/services/RateUsSystem.h"
#include "game/theme/GoldItemSystems.h"
#include "game/theme/InitShaderSystem.h"
#include "game/ui/BoosterMenuSystem.h"
#include "game/ui/ChallengeLevelMenuSystem.h"
#include "game/ui/ChallengeLevelSelectionSystem.h"
#include "game/ui/FailMenuSystem.h"
#include "game/ui/GoldItemRemovedSystem.h"
#include "game/ui/HudSystems.h"
#include "game/ui/MoveCountUISystem.h"
#include "game/ui/RoadMapMenuSystem.h"
#include "game/ui/SceneScaleSystem.h"
#include "game/ui/SettingsUISystem.h"
#include "game/ui/SuccessMenuSystem.h"
#include "game/ui/TimeCountUISystem.h"

using namespace Game::ManagerSystem;

// Adds a UI event dispatcher only when none is current, so one that already exists keeps its role
// and no second one is created.
void MainInstaller::EnsureUiInputDispatcher() {
    if (engine::ui::EventSystem::current()) return;
    engine::GameObject* dispatcher = engine::CreateGameObject("EventSystem");
    dispatcher->AddComponent<engine::ui::EventSystem>();
}

// The world has to exist already, as the data manager is built on it. The injections have to be in
// place before the systems ask for them.
void MainInstaller::InjectInit() {
    GameContent& content = GameContent::Load(engine::SceneManager::Current()->contentRoot(), levelDatabase,
                                             prefabHolder, setting);
    _dataManager = std::make_unique<Zelvo::DataManager>(*World());
    _inputData = std::make_unique<InputData>();
    // Systems receive these objects through pointer fields of the matching type, as LevelSystem
    // does for the data manager, input data, level database and prefab holder. A system that needs
    // a further type needs an entry here.
    AddInjection(_dataManager.get());      // 1
    AddInjection(_inputData.get());        // 2
    // The content is held by reference, so these three are addresses inside the loaded content
    // itself, not inside a local copy that would end with this method.
    AddInjection(&content.levelDatabase);  // 3
    AddInjection(&content.prefabHolder);   // 4
    AddInjection(&content.setting);        // 5
    // Theme 0 is the player's saved choice, read again at every scene start.
    _themeDatabase = &Game::Theme::ThemeDatabaseSO::Shared(
        std::filesystem::path(engine::SceneManager::Current()->contentRoot()) / (themeDatabaseSO + ".json"));
    _themeDatabase->ChooseFirst(Game::Theme::ThemeDatabaseSO::SavedChoice(engine::SettingsStore::Shared()));
    AddInjection(_themeDatabase);  // 6
    // Built from the data manager, so it can be made only after it and is released before it in
    // InstallerDisable.
    _adsWrapper = std::make_unique<AdsWrapper>(showFakeAds, fakeAdsMenu, *_dataManager);
    AddInjection(_adsWrapper.get());  // 7
}

// Each group is filled completely and then moved into the world under its number. After the move
// the local pointer no longer owns the group, so every Add for it belongs above that call. The
// numbers beside the entries record their order and need updating when an entry is inserted.
void MainInstaller::SystemsInit() {
    engine::ecs::World& world = *World();

    // Group 0: level lifecycle, input and services.
    auto managers = world.CreateSystemsGroup();
    // Creates the level entity that the move counter and the time control in group 1 look up
    // through their queries. It also acts on the LevelPauseEvent that the time control sends when
    // a clock runs out.
    managers->Add<LevelSystem>();              // 1
    managers->Add<InputSystem>();              // 2
    managers->Add<HapticSystem>();             // 3 (after-frame)
    managers->Add<AnalyticsSystem>();          // 4
    managers->Add<DebugPanelWrapperSystem>();  // 5
    managers->Add<DestroySystem>();            // 6 (cleanup)
    managers->Add<AdsSystem>();                // 7
    managers->Add<RateUsSystem>();             // 8
    world.AddSystemsGroup(0, std::move(managers));

    // Group 1: the board, its rules and the economy.
    auto board = world.CreateSystemsGroup();
    board->Add<LockedHoleCheckSystem>();                      // 1
    board->Add<GoldItemCheckSystem>();                        // 2
    board->Add<BackgroundChangeSystem>();                     // 3
    board->Add<StickInitSystem>();                            // 4
    board->Add<ScrewCastRaySystem>();                         // 5
    board->Add<ScrewMovementSystem>();                        // 6
    board->Add<ScrewHoleLockingSystem>();                     // 7
    board->Add<DisableCurrentScrewSystem>();                  // 8
    board->Add<PickScrewSystem>();                            // 9
    board->Add<PickedScrewConstantColliderPositionSystem>();  // 10
    board->Add<LevelSuccessSystem>();                         // 11
    // The value is passed on for the system's construction; no other entry in the three groups
    // takes an argument.
    board->Add<ShadowEffectSystem>(-0.04f);                   // 12
    board->Add<InitShaderSystem>();                           // 13
    board->Add<DisableScrewOutImageSystem>();                 // 14
    board->Add<BoosterRewardSystem>();                        // 15
    // Reads landing marks that last one frame, so its place relative to the systems that set and
    // clear them decides which landings it counts.
    board->Add<MoveCountControlSystem>();                     // 16
    // Like the move counter, it takes nothing off unless the level is in the Started state, so a
    // paused or frozen level loses neither moves nor seconds.
    board->Add<TimeControlSystem>();                          // 17
    board->Add<ScrewMovementCompleteCheckSystem>();           // 18
    board->Add<SceneScaleSystem>();                           // 19
    board->Add<MoneySystem>();                                // 20
    board->Add<ChallengeLevelSelectionSystem>();              // 21
    board->Add<EnergyCreateSystem>();                         // 22
    board->Add<EnergyTimeSystem>();                           // 23
    board->Add<MovingObjectControlSystem>();                  // 24
    board->Add<Zelvo::DelayedLevelEndSystem>();               // 25
    board->Add<LevelStateEndSystem>();                        // 26
    board->Add<ScrewRemoveBoosterSystem>();                   // 27
    board->Add<StickRemoveBoosterSystem>();                   // 28
    board->Add<RemoveScrewBoosterAnimSystem>();               // 29
    board->Add<HammerAnimationSystem>();                      // 30
    board->Add<MoneyAnimSystem>();                            // 31
    board->Add<GoldItemParticleSystem>();                     // 32
    world.AddSystemsGroup(1, std::move(board));

    // Group 2: the screens.
    auto screens = world.CreateSystemsGroup();
    screens->Add<Game::UI::System::MainMenuSystem>();             // 1
    screens->Add<Game::UI::System::InGameMenuSystem>();           // 2
    screens->Add<Game::UI::System::SuccessMenuSystem>();          // 3
    screens->Add<Game::UI::System::FailMenuSystem>();             // 4
    screens->Add<MoneyTextSystem>();                              // 5
    screens->Add<BossOfferPopupSystem>();                         // 6
    screens->Add<Game::UI::System::MoveCountUISystem>();          // 7
    screens->Add<Game::UI::System::TimeCountUISystem>();          // 8
    screens->Add<Game::UI::System::ChallengeLevelMenuSystem>();   // 9
    screens->Add<Game::UI::System::ChallengeLevelPopUpSystem>();  // 10
    screens->Add<EnergyMenuSystem>();                             // 11
    screens->Add<EnergyUISystem>();                               // 12
    screens->Add<Game::UI::System::BoosterMenuSystem>();          // 13
    screens->Add<Game::UI::System::RoadMapMenuSystem>();          // 14
    screens->Add<RoadMapEnergyMenuSystem>();                      // 15
    screens->Add<GoldItemRemovedSystem>();                        // 16
    screens->Add<Game::UI::System::BoosterPopUpMenuSystem>();     // 17
    screens->Add<Game::UI::System::SettingsUISystem>();           // 18
    screens->Add<Game::UI::System::MoneyMenuSystem>();            // 19
    world.AddSystemsGroup(2, std::move(screens));
}

void MainInstaller::InstallerDisable() {
    // The world goes first, because its systems hold raw pointers to the objects released below.
    // The ads wrapper follows, ahead of the data manager it was built from.
    DisposeWorld();
    _adsWrapper.reset();
    _dataManager.reset();
    _inputData.reset();
    // Only the pointer is dropped; the shared theme database is not destroyed, and InjectInit
    // looks it up again when it next runs.
    _themeDatabase = nullptr;
}
