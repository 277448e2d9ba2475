// The main scene's installer: its seven services and the game's systems, group by group, in the
// order the frame runs them, with their phases. The tables below are the game's assembly as
// designed; the test fails on a system missing, added, moved or run in another phase.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/SystemsGroup.h"
#include "framework/ecs/ZelvoInject.h"
#include "tests/game/ui/HudGameFixture.h"

using hud_test::HudGame;

namespace {

// Compares the running game's services and systems with hand-written tables. The test starts the
// main scene, reads the injections and system groups out of its world, and turns each object into
// its short type name, with the phase added for systems. Whole lists are then compared, so
// position counts as much as presence. A deliberate change to the installer therefore needs the
// same change in the tables here, at the same place.
struct Row {
    const char* name;
    // A row that gives only a name means a per-frame system; the other phases are written out.
    engine::ecs::SystemKind kind = engine::ecs::SystemKind::PerFrame;
};
constexpr auto kAfterFrame = engine::ecs::SystemKind::AfterFrame;
constexpr auto kCleanup = engine::ecs::SystemKind::Cleanup;

const std::vector<const char*> kServices = {"DataManager", "InputData",       "LevelDatabase", "PrefabHolder",
                                            "Setting",     "ThemeDatabaseSO", "AdsWrapper"};

// The outer order is the order of the groups and the inner order that of the systems within each,
// so moving a row changes what the test demands.
const std::vector<std::vector<Row>> kGroups = {
    {{"LevelSystem"},
     {"InputSystem"},
     {"HapticSystem", kAfterFrame},
     {"AnalyticsSystem"},
     {"DebugPanelWrapperSystem"},
     {"DestroySystem", kCleanup},
     {"AdsSystem"},
     {"RateUsSystem"}},
    {{"LockedHoleCheckSystem"},
     {"GoldItemCheckSystem"},
     {"BackgroundChangeSystem"},
     {"StickInitSystem"},
     {"ScrewCastRaySystem"},
     {"ScrewMovementSystem"},
     {"ScrewHoleLockingSystem"},
     {"DisableCurrentScrewSystem"},
     {"PickScrewSystem"},
     {"PickedScrewConstantColliderPositionSystem"},
     {"LevelSuccessSystem"},
     {"ShadowEffectSystem"},
     {"InitShaderSystem"},
     {"DisableScrewOutImageSystem"},
     {"BoosterRewardSystem"},
     {"MoveCountControlSystem"},
     {"TimeControlSystem"},
     {"ScrewMovementCompleteCheckSystem"},
     {"SceneScaleSystem"},
     {"MoneySystem"},
     {"ChallengeLevelSelectionSystem"},
     {"EnergyCreateSystem"},
     {"EnergyTimeSystem"},
     {"MovingObjectControlSystem"},
     {"DelayedLevelEndSystem"},
     {"LevelStateEndSystem"},
     {"ScrewRemoveBoosterSystem"},
     {"StickRemoveBoosterSystem"},
     {"RemoveScrewBoosterAnimSystem"},
     {"HammerAnimationSystem"},
     {"MoneyAnimSystem"},
     {"GoldItemParticleSystem"}},
    {{"MainMenuSystem"},
     {"InGameMenuSystem"},
     {"SuccessMenuSystem"},
     {"FailMenuSystem"},
     {"MoneyTextSystem"},
     {"BossOfferPopupSystem"},
     {"MoveCountUISystem"},
     {"TimeCountUISystem"},
     {"ChallengeLevelMenuSystem"},
     {"ChallengeLevelPopUpSystem"},
     {"EnergyMenuSystem"},
     {"EnergyUISystem"},
     {"BoosterMenuSystem"},
     {"RoadMapMenuSystem"},
     {"RoadMapEnergyMenuSystem"},
     {"GoldItemRemovedSystem"},
     {"BoosterPopUpMenuSystem"},
     {"SettingsUISystem"},
     {"MoneyMenuSystem"}},
};

// "Game::UI::System::SuccessMenuSystem" -> "SuccessMenuSystem"
std::string ShortName(const std::type_info& type) {
    const std::string full = Zelvo::Ecs::ReadableTypeName(type);
    // The last "::" is searched for, so nested namespaces all fall away, and + 2 steps over the
    // two colons. A name without a namespace is returned whole.
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

const char* KindName(engine::ecs::SystemKind kind) {
    switch (kind) {
        case engine::ecs::SystemKind::PhysicsStep:
            return "physics-step";
        case engine::ecs::SystemKind::AfterFrame:
            return "after-frame";
        case engine::ecs::SystemKind::Cleanup:
            return "cleanup";
        // Per-frame lands here, and so would any kind without a case of its own.
        default:
            return "per-frame";
    }
}

TEST_F(HudGame, TheInstallerHoldsEveryServiceAndSystemInItsPlaceAndPhase) {
    Play(1);
    size_t systemCount = 0;
    for (const auto& group : kGroups) systemCount += group.size();
    // The groups hold 8, 32 and 19 rows. This guards the tables themselves, so adding or removing
    // a system means changing the total as well.
    ASSERT_EQ(systemCount, 59u);

    std::vector<std::string> services;
    // Dereferencing makes typeid look at the object behind the pointer, which yields the concrete
    // service's name and not that of a base class.
    for (const Zelvo::Ecs::Injection& i : Zelvo::Ecs::ZelvoInject::GetWorldInjections(world()))
        services.push_back(ShortName(typeid(*i.object)));
    EXPECT_EQ(services, std::vector<std::string>(kServices.begin(), kServices.end()));

    const std::vector<engine::ecs::SystemsGroup*> groups = world().SystemsGroups();
    // Has to stop the test on a mismatch, because the loop below indexes the installed groups by
    // the table's positions.
    ASSERT_EQ(groups.size(), kGroups.size());
    for (size_t g = 0; g < kGroups.size(); ++g) {
        std::vector<std::string> expected, installed;
        for (const Row& row : kGroups[g])
            expected.push_back(std::string(row.name) + " " + KindName(row.kind));
        for (const auto& system : groups[g]->systems()) {
            // Binding a reference first keeps the smart pointer's dereference out of the typeid
            // expression; the result is still the system's concrete type.
            const auto& installedSystem = *system;
            installed.push_back(ShortName(typeid(installedSystem)) + " " + KindName(system->Kind()));
        }
        // Name and phase are joined in one string, so a system in its right place but in another
        // phase fails too, and the message shows both lists.
        EXPECT_EQ(installed, expected) << "group " << g;
    }
}

}  // namespace
