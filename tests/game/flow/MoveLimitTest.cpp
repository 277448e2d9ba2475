// The move counter and the settle watch after the last move.

#include <gtest/gtest.h>

#include "../board/BoardGameFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/ScrewComponents.h"

using board_test::BoardGame;

namespace {

// Starts a running level with a single move. The state has to be Started, as landings in other
// states are not counted, and the plank without gravity moves only as the tests make it.
class MoveLimit : public BoardGame {
  protected:
    void SetUp() override {
        BoardGame::SetUp();
        // fx_drift: one screw, one free hole, a plank floating without gravity; one move.
        Play(4);
        StartLevel();
    }
    engine::physics::Rigidbody2D& Drifter() {
        return *Object("Board/Drifter")->GetComponent<engine::physics::Rigidbody2D>();
    }
};

TEST_F(MoveLimit, TwoFlightsEndingInOneFrameWithOneMoveLeftEndTheMovesOnce) {
    // Two landings in one frame (a flight and a booster's, say): the counter goes to -1, then 0.
    const auto screw = EntityOf<ScrewComponent>("Board/Screw");
    // A bare entity stands in for the second screw: the counter needs its components, not an
    // object on the board.
    const auto other = world().CreateEntity();
    world().Set(other, ScrewComponent{});
    // Both landings are marked before the same frame. One move minus two landings leaves
    // currentMoveCount at -1, while moveCount stops at 0.
    world().Set(screw, ScrewMovementCompletedComponent{});
    world().Set(other, ScrewMovementCompletedComponent{});
    Frames(1);
    const MoveCountComponent* moves = Singleton<MoveCountComponent>();
    EXPECT_EQ(moves->moveCount, 0);
    EXPECT_EQ(moves->currentMoveCount, -1);
    EXPECT_FALSE(moves->isStart);
    EXPECT_EQ(Count<StartMoveCountControlComponent>(), 1);
    // Further frames give a second watch the chance to appear, if the extra landing had asked for
    // one.
    Frames(3);
    EXPECT_EQ(Count<StartMoveCountControlComponent>(), 1) << "no second watch";
}

TEST_F(MoveLimit, FlightsWhileNotStartedAreNotCounted) {
    SetState(LevelState::Paused);
    // The landing is real but the level is paused, so the one move is still there afterwards.
    world().Set(EntityOf<ScrewComponent>("Board/Screw"), ScrewMovementCompletedComponent{});
    Frames(2);
    EXPECT_EQ(Singleton<MoveCountComponent>()->moveCount, 1);
}

TEST_F(MoveLimit, TheSettleWaitRestartsWhileAStickMovesAndEndsAfterTheWaitOfStillness) {
    const Setting& setting = GameContent::Loaded()->setting;
    Tap({1.2f, -2});
    Tap({-1.2f, -2});  // the only move
    FramesUntil([&] { return Count<StartMoveCountControlComponent>() == 1; });
    ASSERT_EQ(Count<StartMoveCountControlComponent>(), 1);

    // The plank keeps moving for two seconds (as a stick swinging on its last screw would).
    int frame = 0;
    bool finished = false;
    for (; frame < 120; ++frame) {
        // Set anew before every frame, so that nothing in the simulation can let the spin drop
        // below the threshold and start the wait early.
        Drifter().SetAngularVelocity(setting.angularVelThreshold * 4);
        Frames(1);
        // The event is visible only briefly, so each frame's answer is gathered instead of asking
        // once at the end.
        finished = finished || Seen<MoveCountFinishEvent>();
    }
    EXPECT_FALSE(finished) << "a moving stick holds the wait back";
    Drifter().SetAngularVelocity(0);
    Drifter().SetVelocity({0, 0});
    int still = 0;
    // The cap ends the loop if the finish never comes; the upper bound below then reports it.
    while (!Seen<MoveCountFinishEvent>() && still < 600) {
        Frames(1);
        ++still;
    }
    const float waited = still * kFrame;
    // The plank may come to rest anywhere within a check interval, so the bounds leave one
    // interval below the wait and two above it.
    EXPECT_GE(waited, setting.successWaitTime - setting.successInterValTime);
    EXPECT_LE(waited, setting.successWaitTime + 2 * setting.successInterValTime);
    EXPECT_TRUE(Seen<LevelPauseEvent>());
    EXPECT_EQ(Count<StartMoveCountControlComponent>(), 0);
}

TEST_F(MoveLimit, VelocitiesAtTheThresholdsCountAsStill) {
    const Setting& setting = GameContent::Loaded()->setting;
    Tap({1.2f, -2});
    Tap({-1.2f, -2});
    FramesUntil([&] { return Count<StartMoveCountControlComponent>() == 1; });
    int frames = 0;
    while (!Seen<MoveCountFinishEvent>() && frames < 600) {
        // Just under the angular threshold in every frame, so the plank does turn all the time.
        // The finish must still come within the normal wait, which shows that such a slow spin
        // does not restart it.
        Drifter().SetAngularVelocity(setting.angularVelThreshold * 0.999f);
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames * kFrame, setting.successWaitTime + 2 * setting.successInterValTime);
}

}  // namespace
