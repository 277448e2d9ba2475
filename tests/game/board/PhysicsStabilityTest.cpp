// The board's physics in play, on the game's own hand-made levels: pinned sticks hold still,
// falling sticks always reach the checker, a flight shoves nothing and never leaves a stick hanging.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "BoardGameFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/types/ScrewComponents.h"
#include "game/types/StickComponents.h"

using board_test::BoardGame;

namespace {

constexpr int kHeaviestLevel = 5;  // content level 5: eight sticks over three depths
constexpr int kSwingLevel = 6;     // content level 3: a long plank on two end screws, an L below

struct Pose {
    float x, y, degrees;
};

class Stability : public BoardGame {
  protected:
    std::map<std::string, Pose> Sticks() {
        std::map<std::string, Pose> out;
        Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::Transform>> q(world());
        q.ForEach([&](engine::ecs::Entity, StickComponent&, engine::ecs::EngineRef<engine::Transform>& t) {
            const engine::Vector3 p = t->position();
            out[t->gameObject()->name()] = {p.x, p.y, t->eulerAngles().z};
        });
        return out;
    }
    static float AngleGap(float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }
    // Largest move of any stick present in both.
    static float Drift(const std::map<std::string, Pose>& a, const std::map<std::string, Pose>& b,
                       float* degrees = nullptr) {
        float worst = 0, worstDeg = 0;
        for (const auto& [name, p] : a) {
            auto it = b.find(name);
            if (it == b.end()) continue;
            worst = std::max(worst, std::hypot(p.x - it->second.x, p.y - it->second.y));
            worstDeg = std::max(worstDeg, AngleGap(p.degrees, it->second.degrees));
        }
        if (degrees) *degrees = worstDeg;
        return worst;
    }
    int Fallen() { return Singleton<FallenObjectCounterComponent>()->collidedObjectCount; }
    void Move(engine::Vector2 screw, engine::Vector2 hole) {
        Tap(screw);
        Tap(hole);
        FramesUntil([&] { return Count<ScrewMovementComponent>() == 0; });
        Frames(2);
    }
};

TEST_F(Stability, PinnedSticksNeitherCreepNorJitter) {
    Play(kHeaviestLevel);
    Seconds(2);
    const auto settled = Sticks();
    ASSERT_EQ(settled.size(), 8u);
    float worstDeg = 0, worst = 0;
    for (int second = 0; second < 6; ++second) {
        Seconds(1);
        float deg = 0;
        worst = std::max(worst, Drift(settled, Sticks(), &deg));
        worstDeg = std::max(worstDeg, deg);
    }
    EXPECT_LT(worst, 0.002f) << "units over six seconds";
    EXPECT_LT(worstDeg, 0.2f);
    EXPECT_EQ(Sticks().size(), 8u);
    EXPECT_EQ(Fallen(), 0);
}

TEST_F(Stability, EveryFallingStickIsCaughtByTheChecker) {
    Play(kHeaviestLevel);
    Seconds(1);
    // Every screw taken out at once: all eight sticks fall from their places, the highest from 1.85
    // units above the board's centre.
    Zelvo::Ecs::Query<ScrewComponent, engine::ecs::EngineRef<engine::Transform>> screws(world());
    screws.ForEach([&](engine::ecs::Entity, ScrewComponent&, engine::ecs::EngineRef<engine::Transform>& t) {
        engine::Destroy(t->gameObject());
    });
    FramesUntil([&] { return Fallen() == 8; }, 300);
    EXPECT_EQ(Fallen(), 8);
}

TEST_F(Stability, AFlightShovesNoStickItPassesOver) {
    Play(kHeaviestLevel);
    StartLevel();
    Seconds(1);
    const auto before = Sticks();
    // The left screw of the top plank flies down across the board to the far bottom-right hole,
    // over the planks, the plus, the triangle and the S; the top plank keeps its right screw.
    Move({-1.47f, 1.85f}, {1.3f, -2.45f});
    auto after = Sticks();
    after.erase("Stick 0");  // the top plank swings now
    EXPECT_LT(Drift(before, after), 0.002f);
}

TEST_F(Stability, AStickWhoseLastScrewFliesAwayFallsAtOnce) {
    Play(kSwingLevel);
    StartLevel();
    Seconds(1);
    Move({-0.98f, 1.2f}, {-1.45f, 2.1f});  // the plank swings on its right screw
    EXPECT_EQ(Fallen(), 0);
    Seconds(1.5f);
    EXPECT_EQ(Fallen(), 0) << "still held by its last screw";
    Move({0.98f, 1.2f}, {1.45f, 2.1f});
    const int frames = FramesUntil([&] { return Fallen() == 1; }, 240);
    EXPECT_EQ(Fallen(), 1);
    EXPECT_LT(frames * kFrame, 2.0f) << "seconds to reach the checker";
}

// A level's sticks start a little above their resting places and drop onto their screws in the
// first steps, while the screws are bound to their holes a frame or more later. A long first frame
// (a window's first frame, a slow phone) runs several steps before the binding, and the sticks are
// then moving as fast as a falling one: they are pinned all the same.
TEST_F(Stability, SticksDroppingOntoTheirScrewsAtTheStartArePinned) {
    Play(kHeaviestLevel);
    scenes->LoadScene("main");
    FramesUntil([&] { return Count<StickComponent>() > 0; }, 10);
    Zelvo::Ecs::Query<ScrewComponent> screws(world());
    screws.ForEach(
        [](engine::ecs::Entity, ScrewComponent& s) { ASSERT_TRUE(s.belongedScrewHoleEntity.IsNull()); });
    Zelvo::Ecs::Query<StickComponent, engine::ecs::EngineRef<engine::physics::Rigidbody2D>> sticks(world());
    sticks.ForEach(
        [](engine::ecs::Entity, StickComponent&, engine::ecs::EngineRef<engine::physics::Rigidbody2D>& b) {
            b->SetVelocity({0, -0.6f});  // three steps of a free drop
        });
    Seconds(2);
    EXPECT_EQ(Sticks().size(), 8u);
    EXPECT_EQ(Fallen(), 0);
}

}  // namespace
