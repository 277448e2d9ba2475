// Winning the stages of a multi-stage level, on fixture boards.

#include <gtest/gtest.h>

#include "../board/BoardGameFixture.h"
#include "engine/render/Camera.h"
#include "game/flow/DelayedLevelEndSystem.h"
#include "game/types/LevelEvents.h"

using board_test::BoardGame;

namespace {

// Both helpers look things up afresh on every call, since a stage change reloads the scenes. The
// board is the scene at index 1, after the main scene, and the name is empty while no board is
// loaded.
class StageRouting : public BoardGame {
  protected:
    float CameraX() { return engine::render::Camera::main()->transform()->position().x; }
    std::string BoardScene() { return scenes->sceneCount() > 1 ? scenes->GetSceneAt(1)->name() : ""; }
};

TEST_F(StageRouting, AThreeStageLevelSlidesThroughItsStagesAndThenWins) {
    Play(3);  // three empty stages
    ASSERT_EQ(LevelData::levelStateCount, 3);
    for (int stage = 0; stage < 2; ++stage) {
        ASSERT_EQ(LevelData::levelStateIndex, stage);
        Send(LevelStateSuccessEvent{});
        Frames(1);
        // The first frame makes the stage win visible, the second handles it: the index moves on
        // and the end of the stage is announced together.
        Frames(1);
        EXPECT_TRUE(Seen<BeforeLevelEndEvent>()) << stage;
        EXPECT_EQ(LevelData::levelStateIndex, stage + 1);
        EXPECT_GT(CameraX(), 0) << "the board slides out to the right";
        Seconds(0.4f);  // the slide ends, the level ends, the main scene reloads on the next stage
        // The stages share one scene name, so it is the index, checked at the top of the loop,
        // that tells them apart.
        EXPECT_EQ(BoardScene(), "fx_stage");
        EXPECT_LT(CameraX(), 0.01f) << "the new stage slides in from the left";
        Seconds(0.3f);
        EXPECT_NEAR(CameraX(), 0, 1e-4f);
        EXPECT_FALSE(LevelData::showRoadMap);
    }
    // The index is now 2, the last stage, so the same event wins the level instead: the index
    // returns to 0 and the road map comes next.
    Send(LevelStateSuccessEvent{});
    Frames(2);
    EXPECT_TRUE(Seen<LevelSuccessEvent>());
    EXPECT_FALSE(Seen<BeforeLevelEndEvent>());
    EXPECT_EQ(LevelData::levelStateIndex, 0);
    EXPECT_TRUE(LevelData::showRoadMap);
    // The state follows one frame later, once LevelSuccessEvent itself has been read.
    Frames(1);
    EXPECT_EQ(State(), LevelState::Finish);
    Send(LevelStateSuccessEvent{});
    Frames(2);
    EXPECT_FALSE(Seen<LevelSuccessEvent>()) << "a finished level ignores later stage wins";
}

TEST_F(StageRouting, AStageFailureRestartsTheLevelFromItsFirstStage) {
    // Set before Play, so that the level opens on its second stage and the return to 0 can be
    // seen.
    LevelData::levelStateIndex = 1;
    Play(3);
    Send(LevelStateFailEvent{});
    Frames(2);
    EXPECT_TRUE(Seen<LevelFailEvent>());
    EXPECT_TRUE(Seen<LevelEndEvent>());
    EXPECT_EQ(LevelData::levelStateIndex, 0);
}

TEST_F(StageRouting, ADelayedLevelEndFiresInTheFirstFrameThatExceedsTheDelay) {
    Play(1);
    // 0.51 s lies between two frame ends, 30 / 60 = 0.5 and 31 / 60 = 0.517, so rounding in the
    // summed steps cannot shift the result by a frame.
    Send(DelayedLevelEndEvent{{}, 0.51f});
    Frames(2);  // seen in the second frame, which makes the countdown; it counts from the next
    ASSERT_EQ(Count<DelayedLevelEndComponent>(), 1);
    int frames = 0;
    while (Count<DelayedLevelEndComponent>() == 1 && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 31) << "30 frames of 1/60 s make 0.5 s; the 31st exceeds 0.51 s";
}

}  // namespace
