/*
 * Runs the level lifecycle through whole frames with real scene loads: the road map, entering a
 * level, its states, restart and the reload at a level's end. Ending a level replaces the main
 * scene and its world, while the static LevelData carries the next stage and the road map choice
 * across, so tests set those fields before sending LevelEndEvent. An event sent between frames
 * becomes visible in the first frame and is acted on in the second. The results are therefore
 * checked two or three frames later, through world(), which gives the current world.
 */
#include <gtest/gtest.h>

#include "LevelLifecycleFixture.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"

using namespace Zelvo::Ecs::EventSystem;
using test::LevelLifecycle;

namespace {
// Screen points (pixels, origin bottom-left): the canvas's top bar, and the open board below it.
constexpr engine::Vector2 kOnTheTopBar{540, 1850};
constexpr engine::Vector2 kOnTheBoard{540, 900};
}  // namespace

TEST_F(LevelLifecycle, StartsOnTheRoadMapAndAnnouncesTheSavedLevel) {
    std::vector<int> loaded;
    // An event is visible for one frame only, so the list is read after each. Collecting over four
    // frames also shows that the level is announced just once.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        for (const auto& e : ListenEvent<LevelLoadedEvent>(world())) loaded.push_back(e.level);
    }
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"main", "roadmap"}));
    EXPECT_EQ(State(), LevelState::RoadMap);
    EXPECT_EQ(Singleton<LevelDataComponent>().levelType, LevelType::RoadMap);
    EXPECT_EQ(loaded, (std::vector<int>{1}));
    EXPECT_EQ(LevelData::nextLevelType, LevelType::RoadMap);
    EXPECT_EQ(LevelData::levelStateCount, 0);
}

TEST_F(LevelLifecycle, ContinuingFromTheRoadMapReloadsTheMainSceneIntoLevelOne) {
    Frames(2);
    // Kept as a number, since the world itself does not survive the reload.
    const uint64_t roadMapWorld = world().serial();
    // Has to be set before the level end, because the reload decides by it between the road map
    // and a level.
    LevelData::showRoadMap = false;
    Send(LevelEndEvent{});
    Frames(3);
    EXPECT_NE(world().serial(), roadMapWorld) << "a fresh world for the reloaded main scene";
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"main", "level_a_1"}));
    EXPECT_EQ(State(), LevelState::NotStarted);
    EXPECT_EQ(Singleton<LevelDataComponent>().currentLevel->moveCount, 5);
    EXPECT_EQ(LevelData::levelStateCount, 1);
    EXPECT_EQ(LevelData::nextLevelType, LevelType::Normal);
}

TEST_F(LevelLifecycle, APressOnTheInterfaceDoesNotStartTheLevelAPressOnTheBoardDoes) {
    LevelData::showRoadMap = false;
    Frames(3);
    ASSERT_EQ(State(), LevelState::NotStarted);
    input->press = kOnTheTopBar;
    // Three frames are what a press on the board needs below, so the unchanged state means the
    // press was refused and not merely late.
    Frames(3);
    EXPECT_EQ(State(), LevelState::NotStarted);
    input->press = kOnTheBoard;
    Frames(2);  // sampled in the first frame, seen by LevelSystem in the second, which sends the start
    EXPECT_EQ(State(), LevelState::NotStarted);
    Frames(1);
    EXPECT_EQ(State(), LevelState::Started);
}

// Each step starts from the state the one before it left, so the order of the table matters. Two
// frames per step let the event become visible and then be handled.
TEST_F(LevelLifecycle, StateTable) {
    LevelData::showRoadMap = false;
    Frames(3);
    struct Step {
        std::function<void()> send;
        LevelState expected;
    };
    const Step steps[] = {
        {[&] { Send(LevelStartedEvent{}); }, LevelState::Started},
        {[&] { Send(LevelPauseEvent{}); }, LevelState::Paused},
        {[&] { Send(BoostMoveEvent{}); }, LevelState::Started},
        {[&] { Send(LevelFreezeEvent{}); }, LevelState::Freeze},
        {[&] { Send(BoostTimeEvent{}); }, LevelState::Started},
        {[&] {
             Send(LevelSuccessEvent{});
             Send(LevelPauseEvent{});
         },
         LevelState::Paused},  // the later step wins
        {[&] { Send(LevelFailEvent{}); }, LevelState::Finish},
    };
    for (const Step& s : steps) {
        s.send();
        Frames(2);
        EXPECT_EQ(State(), s.expected) << ToString(s.expected);
    }
    // The saved level was 1. The success counts even though the pause sent after it decides the
    // state, and the later failure does not take the level back.
    EXPECT_EQ(SavedLevel(), 2) << "the success raised the saved level once";
}

TEST_F(LevelLifecycle, ASuccessOnTheRoadMapDoesNotRaiseTheSavedLevel) {
    // showRoadMap is left alone, so the success arrives on the road map: the state still turns to
    // Finish, but the saved level stays.
    Frames(3);
    Send(LevelSuccessEvent{});
    Frames(2);
    EXPECT_EQ(State(), LevelState::Finish);
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(LevelLifecycle, RestartOnStageTwoOfThreeReloadsStageOneUnderTheLoadingScreen) {
    Frames(1);
    Zelvo::DataManager(world()).LevelUp();  // the player is on level 2
    LevelData::showRoadMap = false;
    // The index counts from 0, so 1 opens the second stage, level_b_2 with its 8 moves; the first
    // stage has 7.
    LevelData::levelStateIndex = 1;
    Send(LevelEndEvent{});
    Frames(3);
    ASSERT_EQ(OpenScenes(), (std::vector<std::string>{"main", "level_b_2"}));
    EXPECT_EQ(Singleton<LevelDataComponent>().currentLevel->moveCount, 8);
    EXPECT_EQ(LevelData::levelStateCount, 3);

    Send(LevelRestartEvent{});
    Frames(3);  // seen, then the restart's level end seen, which reloads
    EXPECT_EQ(LevelData::levelStateIndex, 0);
    // The loading object lives in the scene that is kept across loads, since anything in the main
    // scene would vanish with the reload it has to cover.
    ASSERT_NE(scenes->dontDestroyOnLoadScene()->Find("Loading"), nullptr)
        << "the loading screen covers the reload";
    Frames(3);
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"main", "level_b_1"}));
    EXPECT_EQ(Singleton<LevelDataComponent>().currentLevel->moveCount, 7);
    Frames(30);
    EXPECT_EQ(scenes->dontDestroyOnLoadScene()->Find("Loading"), nullptr)
        << "gone once load and timer are done";
}

TEST_F(LevelLifecycle, EventsSentAfterTheLevelEndAreNeverSeen) {
    LevelData::showRoadMap = false;
    Frames(3);
    Send(LevelEndEvent{});
    Frames(1);  // visible now: LevelSystem ends the level in the next frame
    const uint64_t ending = world().serial();
    Frames(1);  // the end reloads the main scene between frames
    EXPECT_NE(world().serial(), ending);
    Frames(1);
    // The old world's events end with it. Were the level end still visible here, it would end the
    // fresh level as well.
    EXPECT_FALSE(HasEvent<LevelEndEvent>(world()));
    EXPECT_EQ(State(), LevelState::NotStarted);
}
