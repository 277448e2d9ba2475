#include "game/core/MainInstaller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DestroySystem.h"
#include "game/core/InputSystem.h"
#include "game/flow/LevelSystem.h"
#include "game/services/HapticSystem.h"
#include "game/services/RateUsSystem.h"

using namespace Game::ManagerSystem;

// Creates a dispatcher only when none is current, so one that already exists is kept and never
// doubled.
void MainInstaller::EnsureUiInputDispatcher() {
    if (engine::ui::EventSystem::current()) return;
    engine::GameObject* dispatcher = engine::CreateGameObject("EventSystem");
    dispatcher->AddComponent<engine::ui::EventSystem>();
}

void MainInstaller::InjectInit() {
    GameContent& content = GameContent::Load(engine::SceneManager::Current()->contentRoot(), levelDatabase,
                                             prefabHolder, setting);
    _dataManager = std::make_unique<Zelvo::DataManager>(*World());
    _inputData = std::make_unique<InputData>();
    AddInjection(_dataManager.get());      // 1
    AddInjection(_inputData.get());        // 2
    AddInjection(&content.levelDatabase);  // 3
    AddInjection(&content.prefabHolder);   // 4
    AddInjection(&content.setting);        // 5
    // 6 ThemeDatabaseSO: joins with the themes.
    // 7 AdsWrapper: joins with advertising.
}

void MainInstaller::SystemsInit() {
    engine::ecs::World& world = *World();

    // Group 0: level lifecycle, input and services.
    auto managers = world.CreateSystemsGroup();
    managers->Add<LevelSystem>();   // 1
    managers->Add<InputSystem>();   // 2
    managers->Add<HapticSystem>();  // 3 (after-frame)
    //                                   4 AnalyticsSystem
    //                                   5 DebugPanelWrapperSystem
    managers->Add<DestroySystem>();  // 6 (cleanup)
    //                                   7 AdsSystem
    managers->Add<RateUsSystem>();  // 8
    world.AddSystemsGroup(0, std::move(managers));

    // Group 1: the board, its rules and the economy.
    auto board = world.CreateSystemsGroup();
    //  1 LockedHoleCheckSystem            2 GoldItemCheckSystem           3 BackgroundChangeSystem
    //  4 StickInitSystem                  5 ScrewCastRaySystem            6 ScrewMovementSystem
    //  7 ScrewHoleLockingSystem           8 DisableCurrentScrewSystem     9 PickScrewSystem
    // 10 PickedScrewConstantColliderPositionSystem                       11 LevelSuccessSystem
    // 12 ShadowEffectSystem (offsetY -0.04)                              13 InitShaderSystem
    // 14 DisableScrewOutImageSystem      15 BoosterRewardSystem          16 MoveCountControlSystem
    // 17 TimeControlSystem               18 ScrewMovementCompleteCheckSystem
    // 19 SceneScaleSystem                20 MoneySystem                  21 ChallengeLevelSelectionSystem
    // 22 EnergyCreateSystem              23 EnergyTimeSystem             24 MovingObjectControlSystem
    // 25 DelayedLevelEndSystem           26 LevelStateEndSystem          27 ScrewRemoveBoosterSystem
    // 28 StickRemoveBoosterSystem        29 RemoveScrewBoosterAnimSystem 30 HammerAnimationSystem
    // 31 MoneyAnimSystem                 32 GoldItemParticleSystem
    world.AddSystemsGroup(1, std::move(board));

    // Group 2: the screens.
    auto screens = world.CreateSystemsGroup();
    //  1 MainMenuSystem                   2 InGameMenuSystem              3 SuccessMenuSystem
    //  4 FailMenuSystem                   5 MoneyTextSystem               6 BossOfferPopupSystem
    //  7 MoveCountUISystem                8 TimeCountUISystem             9 ChallengeLevelMenuSystem
    // 10 ChallengeLevelPopUpSystem       11 EnergyMenuSystem             12 EnergyUISystem
    // 13 BoosterMenuSystem               14 RoadMapMenuSystem            15 RoadMapEnergyMenuSystem
    // 16 GoldItemRemovedSystem           17 BoosterPopUpMenuSystem       18 SettingsUISystem
    // 19 MoneyMenuSystem
    world.AddSystemsGroup(2, std::move(screens));
}

void MainInstaller::InstallerDisable() {
    DisposeWorld();
    _dataManager.reset();
    _inputData.reset();
}
