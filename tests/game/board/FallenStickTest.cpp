// The level-end checker: each stick counted once, removed with its holes.

#include <gtest/gtest.h>

#include "BoardGameFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DestroySystem.h"
#include "game/types/BoardEvents.h"
#include "game/types/StickComponents.h"

using board_test::BoardGame;
using Game::ManagerSystem::DestroyComponent;

namespace {

class Checker : public BoardGame {
  protected:
    void SetUp() override {
        BoardGame::SetUp();
        Play(4);  // fx_drift: one plank, no screw in it, floating without gravity
        StartLevel();
        plank =
            Object("Board/Drifter");  // dynamic: Box2D keeps no contacts between kinematic and static bodies
    }
    // Places the plank and runs two frames; true when the first sent StickHasFellEvent.
    bool PlaceAndStep(engine::Vector2 at) {
        plank->transform()->SetPosition({at.x, at.y, 0});
        Frames(1);  // the step's event becomes visible at the end of the frame
        const bool fell = Seen<StickHasFellEvent>();
        Frames(1);
        return fell;
    }
    engine::GameObject* plank = nullptr;
    static constexpr engine::Vector2 kInChecker{0, -5.2f};
};

TEST_F(Checker, AStickBouncingOutAndBackInIsCountedOnce) {
    const auto stick = EntityOf<StickComponent>("Board/Drifter");
    ASSERT_EQ(Singleton<FallenObjectCounterComponent>()->totalCollideObjectAmount, 1);
    EXPECT_TRUE(PlaceAndStep(kInChecker));
    EXPECT_FALSE(PlaceAndStep({0, -2}));
    EXPECT_FALSE(PlaceAndStep(kInChecker)) << "back in: no second event";
    EXPECT_EQ(Singleton<FallenObjectCounterComponent>()->collidedObjectCount, 1);
    EXPECT_TRUE(world().Get<StickComponent>(stick).hasCollidedWithSuccessChecker);
}

TEST_F(Checker, AStickAndItsHolesEnteringTogetherGoAfterTheirOwnTimes) {
    const auto stick = EntityOf<StickComponent>("Board/Drifter");
    const auto hole = EntityOf<HoleInStickComponent>("Board/Drifter/Hole 0");
    ASSERT_FALSE(hole.IsNull());
    plank->transform()->SetPosition({kInChecker.x, kInChecker.y, 0});
    Frames(1);
    ASSERT_TRUE(world().Has<DestroyComponent>(stick));
    ASSERT_TRUE(world().Has<DestroyComponent>(hole));
    // Both were set during this frame's physics step; the cleanup has counted one frame down.
    EXPECT_NEAR(world().Get<DestroyComponent>(stick).time, 0.5f - kFrame, 1e-4f);
    EXPECT_NEAR(world().Get<DestroyComponent>(hole).time, 0.1f - kFrame, 1e-4f);
    Seconds(0.1f);
    EXPECT_TRUE(world().IsDisposed(hole));
    EXPECT_TRUE(world().IsAlive(stick));
    Seconds(0.45f);
    EXPECT_TRUE(world().IsDisposed(stick));
    EXPECT_EQ(Object("Board/Drifter"), nullptr) << "the scene object went with its entity";
}

TEST_F(Checker, AStickEnteringWhileTheLevelIsFrozenIsCountedWithoutAnEvent) {
    SetState(LevelState::Freeze);
    EXPECT_FALSE(PlaceAndStep(kInChecker));
    EXPECT_EQ(Singleton<FallenObjectCounterComponent>()->collidedObjectCount, 1);
}

}  // namespace
