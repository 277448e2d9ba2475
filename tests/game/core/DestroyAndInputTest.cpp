/*
 * Runs the input and destroy systems in a bare world, one hand-made frame at a time, to check
 * timed removal of entities and the one-frame press flag. The fixture adds InputSystem before
 * DestroySystem in one group, and a frame is Update followed by LateUpdate, 0.2 s long by default.
 * Between frames the tests add entities or feed engine::Input, then look at the world or at the
 * InputData shared with the system by injection.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/core/DestroySystem.h"
#include "game/core/InputSystem.h"

using engine::ecs::Entity;
using engine::ecs::World;
using namespace Game::ManagerSystem;

namespace {
struct Frames : ::testing::Test {
    std::unique_ptr<World> world = World::Create();
    InputData input;
    InputSystem* inputSystem = nullptr;

    void SetUp() override {
        // engine::Input is static, so a press left by one test would otherwise be seen by the
        // next.
        engine::Input::Reset();
        Zelvo::Ecs::ZelvoInject::AddInjection(&input, *world);
        auto group = world->CreateSystemsGroup();
        inputSystem = &group->Add<InputSystem>();
        group->Add<DestroySystem>();
        world->AddSystemsGroup(0, std::move(group));
        // Comes last, once InputData is registered and the systems that want it are in the world.
        Zelvo::Ecs::ZelvoInject::WorldInject(*world);
    }
    // The registration holds the address of a fixture member, so it has to go before the fixture
    // does.
    void TearDown() override { Zelvo::Ecs::ZelvoInject::RemoveWorldInjections(*world); }
    void Frame(float dt = 0.2f) {
        world->Update(dt);
        world->LateUpdate(dt);
    }
};
}  // namespace

TEST_F(Frames, TimersAddedInConsecutiveFramesEachCountTheirOwnTime) {
    Frame();
    Entity first = world->CreateEntity();
    world->Set(first, DestroyComponent{0.5f});
    Frame();  // 0.3 left
    Entity second = world->CreateEntity();
    world->Set(second, DestroyComponent{0.5f});
    Frame();  // first 0.1, second 0.3
    EXPECT_TRUE(world->IsAlive(first));
    // The first timer goes from 0.1 to below zero; the second, started a frame later, still has
    // 0.1.
    Frame();  // first due
    EXPECT_TRUE(world->IsDisposed(first));
    EXPECT_TRUE(world->IsAlive(second));
    Frame();
    EXPECT_TRUE(world->IsDisposed(second));
}

TEST_F(Frames, ATimeOfZeroRemovesAtTheEndOfTheSameFrameAndGoneEntitiesAreSkipped) {
    Frame();
    Entity now = world->CreateEntity();
    world->Set(now, DestroyComponent{0});
    Entity gone = world->CreateEntity();
    world->Set(gone, DestroyComponent{0.1f});
    world->Commit();  // as if a system had added them earlier in the frame
    world->Dispose(gone);
    Frame();
    EXPECT_TRUE(world->IsDisposed(now));
    EXPECT_EQ(world->AliveCount(), 0u);
}

TEST_F(Frames, APressIsReportedForOneFrameAndNeverWhileInactive) {
    Frame();
    EXPECT_TRUE(input.isActive);
    engine::Input::BeginFrame();
    engine::Input::PointerDown({10, 10});
    Frame();
    EXPECT_TRUE(input.mouseButtonDown);
    // A new input frame without a release: the pointer stays down, but the press is no longer new.
    engine::Input::BeginFrame();
    Frame();
    EXPECT_FALSE(input.mouseButtonDown) << "held, not pressed again";
    input.isActive = false;
    // Release and press get separate input frames, so this is a new press and the flag stays false
    // only because input is inactive.
    engine::Input::BeginFrame();
    engine::Input::PointerUp({10, 10});
    engine::Input::BeginFrame();
    engine::Input::PointerDown({10, 10});
    Frame();
    EXPECT_FALSE(input.mouseButtonDown);
}
