// Challenge entries, boss offers, challenge results and gold items in the running main scene over
// the hand-made catalogue: a boss offered at level 4, challenges 1 and 2 open from level 3
// (challenge 2 costs 3 energy), challenge 3 from level 30.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/economy/MoneyEvents.h"
#include "game/flow/BossOfferProvider.h"
#include "game/flow/ChallengeLevelObject.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/services/RemoteManager.h"
#include "game/theme/GoldItemSystems.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/StickComponents.h"
#include "game/ui/ChallengeLevelMenuSystem.h"
#include "game/ui/ChallengeScreenEvents.h"
#include "game/ui/GoldItemMenuProvider.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HandmadeContent.h"

namespace fs = std::filesystem;
using Zelvo::LevelStateHolder;
using Zelvo::LevelStates;

namespace {

// Ends in a slash so that Entry can append an entry's name. The names must match the scene's
// hierarchy, or the lookup finds nothing and Entry throws.
const std::string kMenuContent = "ChallengeScreens/ChallengeMenu/Screen/Panel/Scroll/Viewport/Content/";

// Runs the real main scene in the test's own process. Start stores a record and loads the scene on
// it, Send and the objects' own methods stand in for the player, and Frames lets the systems
// react. Results are checked twice where it matters: data() is the live record in memory, Stored()
// is what has been written to disk.
class ChallengeGame : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dataDir = fs::temp_directory_path() / ("screw_challenge_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dataDir);
    }
    void TearDown() override {
        // The game ends before its data folder is deleted from under it.
        harness.reset();
        fs::remove_all(dataDir);
    }

    // The main scene on the road map (or straight into the saved level) with this saved record.
    void Start(const Zelvo::Data& record, bool roadMap = true, int stage = 0,
               const std::function<void(Zelvo::LevelDatabase&)>& catalogue = {}) {
        // A test may call Start several times, so the previous game has to be gone before the
        // process state is reset and a new record is written to the same store.
        harness.reset();
        test_support::ResetGameProcess(dataDir, roadMap);
        {
            // The inner block closes this store before the harness is built, so the game opens a
            // finished record.
            engine::SettingsStore store(dataDir / "settings.db");
            store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(record));
        }
        harness = std::make_unique<test_support::GameHarness>(test_support::HandmadeContent(), 24.0f);
        // Edits to the catalogue must come before the scene loads, so that it starts on the
        // changed lists.
        if (catalogue) catalogue(harness->session->content().levelDatabase);
        // Counted from 0, so 1 is the second stage. It is set after the reset and before the load,
        // since the scene starts from it.
        LevelData::levelStateIndex = stage;
        harness->scenes->LoadScene("main");
        // A few frames for the scene to start up before a test looks at it.
        Frames(4);
    }
    static Zelvo::Data Record(int level, int money, int energy, std::vector<LevelStateHolder> states = {}) {
        Zelvo::Data record;
        record.level = level;
        record.money = money;
        record.energyData.currentEnergy = energy;
        record.energyData.saved = true;
        record.energyData.lastEnergyTime = "01/01/2030 00:00:00";  // ahead of any clock: nothing due
        record.isScrewRemoveBoosterActive = true;
        record.isStickRemoveBoosterActive = true;
        record.challengeLevelStates = std::move(states);
        return record;
    }

    void Frames(int n) { harness->Frames(n); }
    engine::ecs::World& world() { return harness->world(); }
    Zelvo::DataManager& data() { return Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(world()); }
    // What the settings store holds, as the next start would read it.
    Zelvo::Data Stored() {
        // A second store on the same file while the game runs: a change that is only in memory
        // does not show here, which is how the tests tell that something was saved.
        engine::SettingsStore store(dataDir / "settings.db");
        return Zelvo::DataManager::FromText(store.GetString(Zelvo::DataManager::kSaveKey).value_or("{}"));
    }
    engine::GameObject* Object(const std::string& path) {
        // Searches each loaded scene in order and takes the first match. Hidden objects are found
        // as well, which the checks for a closed screen depend on.
        for (size_t i = 0; i < harness->scenes->sceneCount(); ++i)
            if (engine::GameObject* o = harness->scenes->GetSceneAt(i)->Find(path)) return o;
        return nullptr;
    }
    // The entries are made when the menu first opens: opens it as the player would.
    ChallengeLevelObject& Entry(int number) {
        const std::string path = kMenuContent + "Challenge " + std::to_string(number);
        // Opens the menu only when the entry is missing, so later calls in the same scene do not
        // send the event again.
        if (!Object(path)) {
            Send(OpenChallengeMenu{});
            Frames(2);  // an event sent between frames is seen in the next one
        }
        engine::GameObject* o = Object(path);
        // Returns a reference, so a missing entry is thrown and reported as a failed test instead
        // of being dereferenced.
        if (!o || !o->GetComponent<ChallengeLevelObject>()) throw std::logic_error("no challenge entry");
        return *o->GetComponent<ChallengeLevelObject>();
    }
    template <class T>
    T& Singleton() {
        // With several matches the last one visited is returned. The reference points into the
        // world, so fetch it again after a scene reload.
        T* found = nullptr;
        Zelvo::Ecs::Query<T>(world()).ForEach([&](engine::ecs::Entity, T& v) { found = &v; });
        if (!found) throw std::logic_error("no singleton");
        return *found;
    }
    template <class E>
    void Send(E e = {}) {
        Zelvo::Ecs::EventSystem::SendEvent(world(), e);
    }
    template <class E>
    bool Seen() {
        // Asks about the world as it stands now, so call it right after the frame that would have
        // raised the event.
        return Zelvo::Ecs::EventSystem::HasEvent<E>(world());
    }

    fs::path dataDir;
    std::unique_ptr<test_support::GameHarness> harness;
};

TEST_F(ChallengeGame, BuyingAtExactlyTheBalanceLeavesNothingAndUnlocksAndOneGoldShortChangesNothing) {
    // The two sides of challenge 1's price of 100: with 100 the purchase goes through and leaves
    // 0, with 99 it is refused and the 99 stay.
    for (int money : {100, 99}) {
        SCOPED_TRACE(money);
        Start(Record(4, money, 5));
        Entry(1).ButtonDown();
        Frames(2);
        const bool bought = money == 100;
        EXPECT_EQ(data().GameData.money, bought ? 0 : 99);
        EXPECT_EQ(Entry(1).levelStateHolder.levelState,
                  bought ? LevelStates::Unlock : LevelStates::LockNeedMoney);
        // The record was seeded without challenge states, so the game must have stored them before
        // the first can be read.
        ASSERT_FALSE(Stored().challengeLevelStates.empty());
        EXPECT_EQ(Stored().challengeLevelStates[0].levelState,
                  bought ? LevelStates::Unlock : LevelStates::LockNeedMoney)
            << "the purchase is saved at once";
        EXPECT_EQ(Stored().money, bought ? 0 : 99);
    }
}

TEST_F(ChallengeGame, PlayNeedsTheChallengesEnergyCostAndTakesOnePoint) {
    const std::vector<LevelStateHolder> bought = {{"levels/level_2", LevelStates::Unlock, 0, 0},
                                                  {"levels/level_3", LevelStates::Unlock, 0, 0}};
    // Challenge 2 costs 3 energy.
    Start(Record(4, 0, 2, bought));
    // Two energy would cover the one point that is taken but not the 3 that are asked for, so the
    // cost acts as a threshold and not as a price.
    Entry(2).ButtonDown();
    Frames(2);
    EXPECT_EQ(data().GameData.energyData.currentEnergy, 2) << "refused: nothing spent";
    EXPECT_EQ(LevelData::nextLevelType, LevelType::RoadMap);
    // Checks the parents too: a screen that is switched on under a hidden canvas would not count.
    EXPECT_TRUE(Object("EnergyMenuCanvas/EnergyMenu/Screen")->activeInHierarchy())
        << "the refill menu instead";

    Start(Record(4, 0, 3, bought));
    Entry(2).ButtonDown();
    // Just one frame, to see the chosen level and the spent energy before the reload.
    Frames(1);
    EXPECT_EQ(LevelData::nextLevelType, LevelType::Challenge);
    EXPECT_EQ(LevelData::levelIndex, 2) << "1-based";
    EXPECT_EQ(data().GameData.energyData.currentEnergy, 2) << "allowed at 3, one point taken";
    Frames(6);  // the main scene reloads on the challenge
    const LevelDataComponent& level = Singleton<LevelDataComponent>();
    EXPECT_EQ(level.levelType, LevelType::Challenge);
    // Fatal, because the next checks read through the pointer.
    ASSERT_NE(level.currentLevel, nullptr);
    EXPECT_EQ(level.currentLevel->sceneName, "levels/level_3");
    EXPECT_EQ(level.currentLevel->moveCount, 8);
    EXPECT_EQ(Stored().level, 4);
}

TEST_F(ChallengeGame, ABossIsOfferedOncePerLevelNumberAndAcceptingPlaysTheFirstMatchingBoss) {
    // Two more bosses: one at another level, one more at level 4 behind the hand-made one.
    auto bosses = [](Zelvo::LevelDatabase& catalogue) {
        // Both are copies of the hand-made boss and differ from it only in the field changed
        // below.
        Zelvo::BossLevel other = catalogue.bossLevelList.at(0), second = catalogue.bossLevelList.at(0);
        other.offerLevel = 7;
        second.sceneName = "levels/level_3";
        // The braces are filled from the old list before it is replaced. The result is a boss for
        // level 7, the hand-made one for level 4 and a second one for level 4, so the first match
        // at level 4 stands at index 1, which is 2 counted from 1.
        catalogue.bossLevelList = {other, catalogue.bossLevelList.at(0), second};
    };
    Start(Record(4, 0, 5), false, 0, bosses);
    EXPECT_TRUE(Object("ChallengeScreens/BossOffer/Screen")->activeSelf());
    EXPECT_EQ(Stored().bossLevelOfferList, std::vector<int>{4}) << "stored when shown, answered or not";
    // Starts the same level again, the moment at which a second offer could appear.
    Send(LevelRestartEvent{});
    Frames(6);
    EXPECT_FALSE(Object("ChallengeScreens/BossOffer/Screen")->activeSelf()) << "never offered twice";
    // Still a single 4, so the restart did not add the level twice.
    EXPECT_EQ(Stored().bossLevelOfferList, std::vector<int>{4});

    // The fresh record has an empty offer list, so the boss is offered again and can be accepted
    // this time.
    Start(Record(4, 0, 5), false, 0, bosses);
    ASSERT_TRUE(Object("ChallengeScreens/BossOffer/Screen")->activeSelf());
    Object("ChallengeScreens/BossOffer")->GetComponent<BossOfferProvider>()->Accept();
    Frames(1);
    // Read after one frame, while the choice is made but the boss level is not yet loaded.
    EXPECT_EQ(LevelData::nextLevelType, LevelType::Boss);
    EXPECT_EQ(LevelData::levelIndex, 2) << "the first boss offered at 4, counted from 1";
    Frames(6);
    EXPECT_EQ(Singleton<LevelDataComponent>().levelType, LevelType::Boss);
    // Both bosses for level 4 match, and only the scene name tells them apart: level_2 is the
    // hand-made one, level_3 the one behind it.
    EXPECT_EQ(Singleton<LevelDataComponent>().currentLevel->sceneName, "levels/level_2");
    EXPECT_EQ(Stored().level, 4);
}

TEST_F(ChallengeGame, DecliningTheBossHidesTheOfferAndTheLevelPlaysOn) {
    Start(Record(4, 0, 5), false);
    ASSERT_TRUE(Object("ChallengeScreens/BossOffer/Screen")->activeSelf());
    Object("ChallengeScreens/BossOffer")->GetComponent<BossOfferProvider>()->Decline();
    Frames(2);
    EXPECT_FALSE(Object("ChallengeScreens/BossOffer/Screen")->activeSelf());
    // Both the level in play and the next one are Normal, so declining has not queued the boss.
    EXPECT_EQ(Singleton<LevelDataComponent>().levelType, LevelType::Normal);
    EXPECT_EQ(LevelData::nextLevelType, LevelType::Normal);
}

// A challenge's saved entry after the way it ends: a win keeps an earlier smaller best, a loss
// never undoes a win.
TEST_F(ChallengeGame, AChallengesEndIsStoredWithItsBestMoves) {
    // The fields are the saved entry, the moves used this time, whether it is won, and the state
    // and best expected afterwards. A best of 0 means none yet, so a first win in 4 stores 4 and
    // not the smaller 0. After that the smaller number stays: 5 then 3 gives 3, and 3 then 5 gives
    // 3.
    struct Case {
        const char* name;
        LevelStateHolder before;
        int used;
        bool won;
        LevelStates state;
        int best;
    } cases[] = {
        {"first win", {"levels/level_2", LevelStates::Unlock, 0, 0}, 4, true, LevelStates::Success, 4},
        {"a better win", {"levels/level_2", LevelStates::Success, 5, 0}, 3, true, LevelStates::Success, 3},
        {"a worse win keeps the best",
         {"levels/level_2", LevelStates::Success, 3, 0},
         5,
         true,
         LevelStates::Success,
         3},
        {"a loss", {"levels/level_2", LevelStates::Unlock, 0, 0}, 6, false, LevelStates::Fail, 0},
        {"a loss after a win",
         {"levels/level_2", LevelStates::Success, 3, 0},
         6,
         false,
         LevelStates::Success,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(Record(5, 0, 5, {c.before}), false);
        // The next level is set by hand and then LevelEndEvent moves the game on to it, so both
        // values must be in place before the event. Index 1 is the first challenge.
        LevelData::nextLevelType = LevelType::Challenge;
        LevelData::levelIndex = 1;
        Send(LevelEndEvent{});
        Frames(6);
        // Fatal, because an end reached in a normal level would say nothing about the challenge's
        // entry.
        ASSERT_EQ(Singleton<LevelDataComponent>().levelType, LevelType::Challenge);
        // Written directly instead of moving screws, and before the end event, since this is the
        // count that gets stored.
        Singleton<MoveCountComponent>().usedMoveCount = c.used;
        if (c.won)
            Send(LevelSuccessEvent{});
        else
            Send(LevelPauseEvent{});  // out of moves or time
        Frames(2);
        ASSERT_FALSE(Stored().challengeLevelStates.empty());
        const LevelStateHolder stored = Stored().challengeLevelStates[0];
        EXPECT_EQ(stored.levelState, c.state);
        EXPECT_EQ(stored.bestMoveCount, c.best);
        // Winning or losing a challenge leaves the player's level alone.
        EXPECT_EQ(Stored().level, 5);
    }
}

TEST_F(ChallengeGame, AChallengeReachedAtItsLevelIsAnnouncedOnceAndThenOnSale) {
    // The entries are saved as still locked by level although the record is already at 3, the
    // level at which the first two open. The start has to notice this and move them on.
    const std::vector<LevelStateHolder> locked = {{"levels/level_2", LevelStates::LockNeedLevel, 0, 0},
                                                  {"levels/level_3", LevelStates::LockNeedLevel, 0, 0},
                                                  {"levels/level_5", LevelStates::LockNeedLevel, 0, 0}};
    Start(Record(3, 0, 5, locked));
    EXPECT_TRUE(Object("ChallengeScreens/ChallengePopUp/Screen")->activeSelf());
    EXPECT_EQ(Entry(1).levelStateHolder.levelState, LevelStates::LockNeedMoney);
    EXPECT_EQ(Entry(3).levelStateHolder.levelState, LevelStates::LockNeedLevel) << "opens at level 30";
    // Entry has opened the menu by now, so opening it is not what takes the badge away.
    EXPECT_TRUE(Object("ChallengeScreens/ChallengeMenu/OpenButton/Badge")->activeSelf());
    EXPECT_EQ(Stored().challengeLevelStates[0].levelState, LevelStates::LockNeedMoney);

    // Stored() is read before Start ends the running game and rewrites the store. The entry is
    // already LockNeedMoney in it, so nothing changes state and there is nothing to announce.
    Start(Stored());  // the next scene start at the same level
    EXPECT_FALSE(Object("ChallengeScreens/ChallengePopUp/Screen")->activeSelf()) << "announced once";
    EXPECT_EQ(Entry(1).levelStateHolder.levelState, LevelStates::LockNeedMoney);
}

TEST(ChallengeMenuScroll, TheMenuOpensOnTheRowOfTheLastEntryPlayed) {
    using Game::UI::System::ChallengeLevelMenuSystem;
    // A position of 1 is the top and smaller values lie further down. The numbers fit rows of
    // three with whole-number division: 7 / 3 is row 2 of 9 / 3 = 3 rows, so 1 - 2/3. Once all 9
    // are won, the 12 objects give 4 rows, so 8 lands at 1 - 2/4 = 0.5.
    struct Case {
        int last, wins, items, objects;
        float position;
    } cases[] = {
        {7, 3, 9, 9, 1.0f - 2.0f / 3.0f},   // row 2 of 3
        {0, 0, 9, 9, 1.0f},                 // nothing played: the top
        {2, 0, 9, 9, 1.0f},                 // still the first row
        {8, 9, 9, 12, 1.0f - 2.0f / 4.0f},  // all won: the rows of every object
        {1, 0, 2, 2, 1.0f},                 // fewer than three items do not scroll
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ChallengeLevelMenuSystem::ScrollPosition(c.last, c.wins, c.items, c.objects),
                        c.position)
            << c.last << " " << c.wins << " " << c.items << " " << c.objects;
}

// Builds on the challenge fixture but starts a board with a gold plank before each test. It also
// changes a process-wide list, which has to be put back for the tests that follow.
class GoldItemGame : public ChallengeGame {
  protected:
    // Level 1's second stage with gold items allowed on level 1 (the remote list names only 15):
    // the green plank is gold.
    void SetUp() override {
        // The base comes first: it sets the data folder that Start writes to.
        ChallengeGame::SetUp();
        // Replaced before Start, so that level 1 is off the exclusion list when the board is set
        // up.
        RemoteManager::GoldItemLevelIndex = {15};
        Start(Record(1, 0, 5), false, 1);
        Frames(10);
    }
    void TearDown() override {
        // The game is ended first, so the list does not change under a running scene.
        ChallengeGame::TearDown();
        RemoteManager::GoldItemLevelIndex = kept;
    }
    // Initialised when the fixture is constructed, before SetUp replaces the list, so it holds the
    // original value.
    const std::vector<int> kept = RemoteManager::GoldItemLevelIndex;
    void Drop(const char* stick) {
        // Puts the plank far below the board so that it counts as fallen at once, without waiting
        // for screws and physics.
        Object(std::string("Board/") + stick)->transform()->SetPosition({0, -5.2f, 0});
        Frames(1);
    }
    GoldItemMenuProvider& PopUp() {
        return *Object("Canvas/GoldItemMenu")->GetComponent<GoldItemMenuProvider>();
    }
    bool PopUpOpen() { return Object("Canvas/GoldItemMenu/Screen")->activeSelf(); }
    LevelState State() { return Singleton<LevelStateComponent>().levelState; }
};

TEST_F(GoldItemGame, TheGoldItemStopsTheLevelAndContinuePaysTheBaseGoldThenTheLevelIsWon) {
    ASSERT_NE(Object("Board/Stick 0/GoldMask"), nullptr) << "the gold plank's shine";
    // Adds 1 for each gold item whose theme colour is gold, so a second gold plank fails the check
    // just as a missing one does.
    int dressed = 0;
    Zelvo::Ecs::Query<GoldItemComponent, ThemeObjectComponent>(world()).ForEach(
        [&](engine::ecs::Entity, GoldItemComponent&, ThemeObjectComponent& piece) {
            dressed += piece.colorType == ColorType::Gold;
        });
    EXPECT_EQ(dressed, 1) << "the theme dresses the gold plank gold";
    Drop("Stick 0");
    // The level freezes in the very frame the plank falls; the pop-up follows one frame later.
    EXPECT_EQ(State(), LevelState::Freeze);
    Frames(1);
    EXPECT_TRUE(PopUpOpen());
    Drop("Stick 1");
    EXPECT_FALSE(Seen<StickHasFellEvent>()) << "counted, but no success test while frozen";
    // The second plank still counts while frozen, and this is what lets the level be won once the
    // pop-up closes.
    EXPECT_EQ(Singleton<FallenObjectCounterComponent>().collidedObjectCount, 2);
    // Time alone does not end the freeze; it waits for the player's choice.
    Frames(3);
    EXPECT_EQ(State(), LevelState::Freeze);

    PopUp().ContinueButton();
    // Both buttons go off inside the call, before a frame has run, so a second tap finds them
    // disabled.
    EXPECT_FALSE(PopUp().continueButton->interactable);
    EXPECT_FALSE(PopUp().claimButton->interactable);
    Frames(2);
    EXPECT_EQ(data().GameData.money, 5) << "the base gold";
    // The pop-up closes once delayEndTime (1.75 s, 105 frames) has passed.
    Frames(98);
    // 2 + 98 = 100 frames have passed, short of the 105, so the pop-up is still open. Eight more
    // make 108 and it has closed.
    EXPECT_TRUE(PopUpOpen());
    Frames(8);
    EXPECT_FALSE(PopUpOpen());
    Frames(4);
    EXPECT_EQ(State(), LevelState::Finish) << "both sticks were counted: the level is won";
    EXPECT_EQ(Stored().level, 2);
}

TEST_F(GoldItemGame, ClaimingWithAWatchedAdPaysTheMultiplierAndPlayGoesOnOnTheSameBoard) {
    Drop("Stick 0");
    Frames(2);
    ASSERT_TRUE(PopUpOpen());
    // Until the first test ad has loaded the claim does nothing, as on a phone.
    for (int frame = 0; frame < 600 && PopUp().claimButton->interactable; ++frame) {
        // Pressed again in each frame until the claim is accepted, which shows in the button going
        // off. The limit of 600 tries keeps an ad that never loads from hanging the test; the
        // check after the loop then fails.
        PopUp().ClaimContinueButton();
        Frames(1);
    }
    EXPECT_FALSE(PopUp().claimButton->interactable) << "the ad is playing";
    EXPECT_FALSE(PopUp().continueButton->interactable);
    Frames(240);  // the test ad plays to its end, the gold comes in and the pop-up closes
    const int money = data().GameData.money;
    // The bar's multiplier is not fixed here, so the lowest result, 5 x 2 = 10, and the division
    // by 5 are checked.
    EXPECT_GE(money, 10) << "5 gold times the bar's multiplier";
    EXPECT_EQ(money % 5, 0);
    EXPECT_FALSE(PopUpOpen());
    // Only the gold plank has fallen, so unlike the test above the level goes back to play instead
    // of to Finish.
    EXPECT_EQ(State(), LevelState::Started) << "play resumes on the same board";
    EXPECT_NE(Object("Board/Stick 1"), nullptr);
}

TEST(GoldItemRule, GoldOnlyOnSecondStagesOfLevelsOffTheExclusionList) {
    const std::vector<int> kept = RemoteManager::GoldItemLevelIndex;
    // Level 14 is left out of the list, which shows that it is looked up number by number and not
    // taken as a range up to 15.
    RemoteManager::GoldItemLevelIndex = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    // Stages count from 0, so only stage 1 can be gold: level 16 has it there but not at 0 or 2.
    // Levels 15 and 1 are on the list and stay without gold even at stage 1.
    struct Case {
        int level, stage;
        bool gold;
    } cases[] = {{16, 1, true}, {16, 0, false}, {16, 2, false}, {15, 1, false}, {14, 1, true}, {1, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GoldItemCheckSystem::GoldItemsActive(c.level, c.stage), c.gold)
            << c.level << " " << c.stage;
    // No fixture restores the list here. The checks above are non-fatal, so this line is reached
    // even when one of them fails.
    RemoteManager::GoldItemLevelIndex = kept;
}

}  // namespace
