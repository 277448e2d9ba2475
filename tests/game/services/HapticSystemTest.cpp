/*
 * Checks which vibration plays when several are requested, and when none may. One table calls the
 * static priority choice directly; the other feeds whole frames of requests through the system and
 * compares what reached the device. Within a frame, requests that come too soon drop out first,
 * the most important of the rest plays, and all of them are consumed. Spacing is measured from the
 * last vibration that really played.
 */
#include "game/services/HapticSystem.h"

#include "tests/game/services/ServicesFixture.h"

using Game::ManagerSystem::HapticSystem;
using P = HapticPreset;

struct PriorityCase {
    P current, source, expected;
};
// GoogleTest finds this by argument-dependent lookup and names the pair in failure messages
// instead of dumping its bytes.
inline void PrintTo(const PriorityCase& c, std::ostream* os) {
    *os << static_cast<int>(c.current) << " vs " << static_cast<int>(c.source);
}
class HapticPriority : public testing::TestWithParam<PriorityCase> {};

TEST_P(HapticPriority, EarlierInTheListWins) {
    EXPECT_EQ(HapticSystem::GetHaptic(GetParam().current, GetParam().source), GetParam().expected);
}

// Success and LightImpact appear in both orders, because the argument order must not matter
// between two listed presets.
INSTANTIATE_TEST_SUITE_P(
    Pairs, HapticPriority,
    testing::Values(PriorityCase{P::Success, P::LightImpact, P::Success},
                    PriorityCase{P::LightImpact, P::Success, P::Success},
                    PriorityCase{P::Failure, P::Warning, P::Failure},
                    PriorityCase{P::HeavyImpact, P::Selection, P::HeavyImpact},
                    PriorityCase{P::None, P::Vibrate, P::Vibrate},
                    PriorityCase{P::MediumImpact, P::MediumImpact, P::MediumImpact},
                    // presets missing from the list beat every listed one; between two, the second
                    PriorityCase{P::Success, P::SoftImpact, P::SoftImpact},
                    PriorityCase{P::RigidImpact, P::Success, P::RigidImpact},
                    PriorityCase{P::RigidImpact, P::SoftImpact, P::SoftImpact}));

// One frame: its length and the requests made during it.
struct Frame {
    float dt;
    // The second value of each request is the time in seconds that must have passed since the last
    // played vibration.
    std::vector<HapticComponent> requests;
};
struct PlayCase {
    const char* name;
    bool hapticActive;
    std::vector<Frame> frames;
    std::vector<P> played;
};
inline void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticPlaying : public ServicesFixture, public testing::WithParamInterface<PlayCase> {};

TEST_P(HapticPlaying, PlaysTheMostImportantRequestAllowedByItsSpacingAndConsumesAll) {
    engine::Haptics device;
    HapticSystem system;
    system.haptics = &device;
    Inject(system);
    dataManager->GameData.hapticActive = GetParam().hapticActive;

    for (const Frame& frame : GetParam().frames) {
        // Each request gets its own entity so that several can wait in one frame; Run commits
        // before the update, which makes them visible to the system.
        for (const HapticComponent& request : frame.requests) world.Add(world.CreateEntity(), request);
        Run(system, frame.dt);
    }
    std::vector<P> played;
    for (const engine::HapticPlay& p : device.played()) played.push_back(p.preset);
    EXPECT_EQ(played, GetParam().played);
    // Requests that were too early, outranked or made while vibration is off must be gone too, or
    // they could play in a later frame.
    Zelvo::Ecs::Query<HapticComponent> left(world);
    EXPECT_TRUE(Zelvo::Ecs::QueryExtensions::IsEmpty(left));
}

// In spacingIsStrict exactly 0.5 s have passed when 0.5 is asked, so the request is dropped; a
// frame later 1.0 s have passed and it plays. In aSpacedOutRequestLosesToNothing 0.02 s is too
// short for Success at 0.1, so it leaves the choice before priority counts and LightImpact plays.
// A new system does not hold back its first vibration: Success asking for 0.1 s plays at 0.016 s.
INSTANTIATE_TEST_SUITE_P(
    Frames, HapticPlaying,
    testing::Values(
        PlayCase{"successBeatsLightInOneFrame",
                 true,
                 {{0.016f, {{P::LightImpact, 0.05f}, {P::Success, 0.1f}}}},
                 {P::Success}},
        PlayCase{"tooSoonIsDroppedNotDelayed",
                 true,
                 {{0.016f, {{P::MediumImpact, 0}}}, {0.03f, {{P::LightImpact, 0.05f}}}, {0.5f, {}}},
                 {P::MediumImpact}},
        PlayCase{"spacingIsStrict",
                 true,
                 {{0.25f, {{P::MediumImpact, 0}}},
                  {0.5f, {{P::LightImpact, 0.5f}}},
                  {0.5f, {{P::LightImpact, 0.5f}}}},
                 {P::MediumImpact, P::LightImpact}},
        PlayCase{"aSpacedOutRequestLosesToNothing",
                 true,
                 {{0.016f, {{P::Selection, 0}}}, {0.02f, {{P::Success, 0.1f}, {P::LightImpact, 0}}}},
                 {P::Selection, P::LightImpact}},
        PlayCase{
            "unlistedPresetWins", true, {{0.016f, {{P::Success, 0}, {P::SoftImpact, 0}}}}, {P::SoftImpact}},
        PlayCase{"noneRequestPlaysNothing", true, {{0.016f, {{P::None, 0}}}}, {}},
        PlayCase{"switchedOffPlaysNothing",
                 false,
                 {{0.016f, {{P::HeavyImpact, 0.1f}}}, {0.016f, {{P::Success, 0}}}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesFixture, HapticsOffKeepsTheTimerRunningSoTheFirstRequestAfterSwitchingOnPlays) {
    engine::Haptics device;
    HapticSystem system;
    system.haptics = &device;
    Inject(system);
    Run(system, 0.016f);
    world.Add(world.CreateEntity(), HapticComponent{P::Selection, 0});
    Run(system, 0.016f);
    dataManager->GameData.hapticActive = false;
    world.Add(world.CreateEntity(), HapticComponent{P::Selection, 0});
    Run(system, 0.2f);
    dataManager->GameData.hapticActive = true;
    world.Add(world.CreateEntity(), HapticComponent{P::LightImpact, 0.3f});
    // Had the timer stopped while vibration was off, or had the muted request restarted it, only
    // 0.2 s would count and the 0.3 s spacing would drop this request.
    Run(system, 0.2f);  // 0.4 s since the last played vibration
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[1].preset, P::LightImpact);
}
