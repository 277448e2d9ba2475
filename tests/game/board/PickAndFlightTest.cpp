// Picking a screw and sending it to a hole, on fixture boards.

#include <gtest/gtest.h>

#include "BoardGameFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/MenuEvents.h"
#include "game/types/ScrewComponents.h"

using board_test::BoardGame;

namespace {

class Picking : public BoardGame {
  protected:
    void SetUp() override {
        BoardGame::SetUp();
        Play(1);  // fx_pick: screws A (-0.2, 1), B (0.2, 1), C (1.2, 1); free holes at (-0.3, -1), (0.3, -1)
        StartLevel();
    }
    void ClearPick() {
        Zelvo::Ecs::Query<CurrentScrew> picked(world());
        picked.RemoveComponentForAll<CurrentScrew>();
        Frames(1);
    }
    bool Picked(const char* screw) { return world().Has<CurrentScrew>(EntityOf<ScrewComponent>(screw)); }
    int PickedCount() { return Count<CurrentScrew>(); }
};

TEST_F(Picking, EveryScrewIsBoundToTheHoleUnderIt) {
    for (const char* name : {"A", "B", "C"}) {
        const auto screw = EntityOf<ScrewComponent>(std::string("Board/Screw ") + name);
        const auto hole = EntityOf<ScrewHoleComponent>(std::string("Board/Hole ") + name);
        EXPECT_EQ(world().Get<ScrewComponent>(screw).belongedScrewHoleEntity, hole) << name;
        EXPECT_TRUE(world().Get<ScrewHoleComponent>(hole).isOccupied) << name;
    }
    EXPECT_FALSE(world().Get<ScrewHoleComponent>(EntityOf<ScrewHoleComponent>("Board/Free 1")).isOccupied);
    EXPECT_EQ(Count<ScrewCastRayComponent>(), 0);
    EXPECT_FALSE(Object("Board/Screw A/Image/PlusOut")->activeSelf()) << "the lifted slot is hidden at start";
    EXPECT_TRUE(Object("Board/Screw A/Image/PlusIn")->activeSelf());
}

TEST_F(Picking, ABoosterButtonPutsThePickedScrewBack) {
    Tap({-0.2f, 1});
    ASSERT_TRUE(Picked("Board/Screw A"));
    Send(ScrewRemoveBoosterButtonActive{});
    Frames(2);
    EXPECT_EQ(PickedCount(), 0);
    EXPECT_TRUE(Object("Board/Screw A/Image/PlusIn")->activeSelf());
    Seconds(0.3f);
    EXPECT_NEAR(Object("Board/Screw A/Image")->transform()->localPosition().y, 0, 1e-3f);
}

TEST_F(Picking, TheNearestScrewWithinTheThresholdIsPicked) {
    struct Case {
        engine::Vector2 tap;
        const char* picked;  // null: nothing
    } cases[] = {
        {{0, 1}, "Board/Screw A"},          // A and B equally near: the first visited
        {{0.25f, 1.1f}, "Board/Screw B"},   // B inside, A outside the threshold
        {{-0.25f, 1.1f}, "Board/Screw A"},  // the same the other way round
        {{0.75f, 1}, nullptr},              // nearest (C, 0.45 away) is beyond the threshold
        {{1.0f, 1.2f}, "Board/Screw C"},
    };
    for (const Case& c : cases) {
        ClearPick();
        Tap(c.tap);
        if (c.picked) {
            EXPECT_EQ(PickedCount(), 1) << c.picked;
            EXPECT_TRUE(Picked(c.picked)) << c.picked;
        } else {
            EXPECT_EQ(PickedCount(), 0);
        }
    }
}

TEST_F(Picking, ASecondTapPutsBackAndATapOnAnotherScrewMovesThePick) {
    const auto a = EntityOf<ScrewComponent>("Board/Screw A");
    engine::GameObject* imageA = Object("Board/Screw A/Image");
    const float seated = imageA->transform()->position().y;
    Tap({-0.25f, 1});
    Seconds(0.3f);
    EXPECT_TRUE(world().Has<CurrentScrew>(a));
    EXPECT_GT(imageA->transform()->position().y, seated + 0.05f) << "lifted";
    EXPECT_TRUE(Object("Board/Screw A/Image/PlusOut")->activeSelf());
    EXPECT_FALSE(Object("Board/Screw A/Image/PlusIn")->activeSelf());

    Tap({1.2f, 1});  // C: A is reset at once, C lifts
    EXPECT_TRUE(Picked("Board/Screw C"));
    EXPECT_FALSE(world().Has<CurrentScrew>(a));
    EXPECT_FLOAT_EQ(imageA->transform()->localPosition().y, 0);
    EXPECT_TRUE(Object("Board/Screw A/Image/PlusIn")->activeSelf());

    Tap({1.2f, 1});  // C again, before its lift has ended: put back with the animation, to the seat
    EXPECT_EQ(PickedCount(), 0);
    EXPECT_FALSE(Object("Board/Screw C/Image/PlusOut")->activeSelf());
    Seconds(0.3f);
    EXPECT_NEAR(Object("Board/Screw C/Image")->transform()->localPosition().y, 0, 1e-3f);
}

TEST_F(Picking, AFlightGoesToTheFirstOfTwoEquallyNearFreeHolesAndIsOneMove) {
    Tap({-0.2f, 1});  // pick A
    Tap({0, -1});     // both free holes 0.3 away: the first visited
    const auto a = EntityOf<ScrewComponent>("Board/Screw A");
    const auto first = EntityOf<ScrewHoleComponent>("Board/Free 1");
    ASSERT_TRUE(world().Has<ScrewMovementComponent>(a));
    EXPECT_EQ(world().Get<ScrewComponent>(a).belongedScrewHoleEntity, first);
    EXPECT_TRUE(world().Get<ScrewHoleComponent>(first).isOccupied);
    EXPECT_FALSE(world().Get<ScrewHoleComponent>(EntityOf<ScrewHoleComponent>("Board/Hole A")).isOccupied)
        << "the old hole is free from the start of the flight";

    Tap({0.2f, 1});  // a tap on B during the flight is ignored
    EXPECT_FALSE(Picked("Board/Screw B"));
    FramesUntil([&] { return !world().Has<ScrewMovementComponent>(a); });
    const engine::Vector3 at = Object("Board/Screw A")->transform()->position();
    EXPECT_NEAR(at.x, -0.3f, 1e-4f);
    EXPECT_NEAR(at.y, -1, 1e-4f);
    Frames(2);
    EXPECT_EQ(PickedCount(), 0) << "the pick ends after landing";
}

}  // namespace

namespace {

class HoleSearch : public BoardGame {
  protected:
    void SetUp() override {
        BoardGame::SetUp();
        // fx_cover: a plank pinned at (-0.78, 1) and (0.78, 1) over the hole "Under" (-0.4, 1); a
        // locked hole at (0, -1); a free one at (1.2, -1). Its level has three moves.
        Play(2);
        StartLevel();
        Frames(3);  // the plank's cover is reported by the physics steps
    }
};

TEST_F(HoleSearch, AStickDrawsItsHolesInItsOwnLayer) {
    for (const char* hole : {"Board/Plank/Hole 0", "Board/Plank/Hole 2"})
        EXPECT_EQ(Object(hole)->GetComponent<engine::render::SpriteRenderer>()->sortingLayerName(),
                  "RedLayer");
}

TEST_F(HoleSearch, CoveredAndLockedHolesAreNeverTakenHoweverClose) {
    const auto under = EntityOf<ScrewHoleComponent>("Board/Under");
    ASSERT_TRUE(world().Has<ScrewHoleTriggerComponent>(under)) << "the plank covers the hole";
    const auto right = EntityOf<ScrewComponent>("Board/Screw R");
    Tap({0.78f, 1});
    ASSERT_TRUE(world().Has<CurrentScrew>(right));
    for (engine::Vector2 tap : {engine::Vector2{-0.4f, 1}, engine::Vector2{0, -1}}) {
        Tap(tap);
        EXPECT_FALSE(world().Has<ScrewMovementComponent>(right)) << tap.x << ", " << tap.y;
        EXPECT_TRUE(world().Has<CurrentScrew>(right)) << "the pick stays";
    }
    Tap({1.2f, -0.6f});  // the free hole is 0.4 away, beyond the threshold
    EXPECT_FALSE(world().Has<ScrewMovementComponent>(right));
    Tap({1.2f, -1});
    EXPECT_TRUE(world().Has<ScrewMovementComponent>(right));
}

TEST_F(HoleSearch, EachFlightIsOneMoveAndTheLastMoveStartsTheSettleWatch) {
    const MoveCountComponent* moves = Singleton<MoveCountComponent>();
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->moveCount, 3);
    // Right screw out to the free hole and back to its own: two flights.
    Tap({0.78f, 1});
    Tap({1.2f, -1});
    FramesUntil([&] { return Count<ScrewMovementComponent>() == 0; });
    Frames(2);
    EXPECT_EQ(Singleton<MoveCountComponent>()->moveCount, 2);
    Tap({1.2f, -1});
    Tap({0.78f, 1});
    FramesUntil([&] { return Count<ScrewMovementComponent>() == 0; });
    Frames(2);
    EXPECT_EQ(Singleton<MoveCountComponent>()->moveCount, 1);
    EXPECT_EQ(Count<StartMoveCountControlComponent>(), 0);
}

}  // namespace
