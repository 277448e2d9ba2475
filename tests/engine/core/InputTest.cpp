/*
 * Feeds pointer, touch and key events into the static input state by hand and checks what a caller
 * reads back. Each test opens a frame with BeginFrame, sends events and queries in between, which
 * separates edges (true in one frame) from held state. That state outlives a single test, so the
 * fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    Input::BeginFrame();
    Input::PointerDown({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::PointerUp({11, 21});

    // The up edge shows in the frame of the release, and the button stops counting as held at
    // once.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FirstTouchIsThePointer) {
    Input::BeginFrame();
    Input::TouchEvent(5, {100, 200}, TouchPhase::Began);
    Input::TouchEvent(6, {300, 400}, TouchPhase::Began);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));  // the second finger does not move it

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::TouchEvent(5, {110, 200}, TouchPhase::Moved);
    // The move from x 100 to 110 gives a delta of 10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 0}));
    Input::TouchEvent(5, {110, 200}, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();  // the ended touch is gone
    EXPECT_EQ(Input::touchCount(), 1);
    // Index 0 now yields finger 6: follow a finger by its id, not its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 6);
}

TEST_F(InputTest, KeyDownOncePerPress) {
    Input::BeginFrame();
    Input::KeyDown(KeyCode::L);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
    Input::BeginFrame();
    Input::KeyDown(KeyCode::L);  // held, repeated by the system
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::L));
    EXPECT_TRUE(Input::GetKey(KeyCode::L));
    // Only a release re-arms the down edge; a new frame alone does not.
    Input::KeyUp(KeyCode::L);
    Input::BeginFrame();
    Input::KeyDown(KeyCode::L);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
}

}  // namespace
}  // namespace engine
