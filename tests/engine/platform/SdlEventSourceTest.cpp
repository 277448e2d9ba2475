/*
 * Pushes hand-made SDL events and checks what SdlEventSource::Poll makes of them, with no window
 * involved. Pointer, touch and key changes go to the global Input, a new window size goes to
 * Screen, and pause, resume and quit come back in the returned Events. Each test queues its events
 * first and then calls Frame, which starts an Input frame and polls once, so several queued events
 * can take effect together.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/SdlEventSource.h"

namespace engine {
namespace {

// Events pushed into SDL's queue stand in for the window system.
class SdlEventSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        // The expected positions depend on this size, because y is flipped against the height and
        // finger positions are scaled by both sides.
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override { Input::Reset(); }
    IEventSource::Events Frame() {
        Input::BeginFrame();
        return source.Poll(0);
    }
    // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from touches; the default 0
    // stands for a real mouse.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    SdlEventSource source;
};

TEST_F(SdlEventSourceTest, MouseDrivesThePointerWithTheOriginAtTheBottom) {
    // SDL counts y from the top, so 20 becomes 1920 - 20 = 1900.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 1900, 0}));
    Mouse(SDL_MOUSEBUTTONUP, 100, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventSourceTest, ATouchCountsOnceEvenWithItsEmulatedMouseEvent) {
    // This lands at x = 0.5 * 1080 = 540 and y = 1920 - 0.25 * 1920 = 1440.
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    // The emulated event sits at (1, 1), far from the finger, so the position check would expose
    // it if it moved the pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), (Vector3{540, 1440, 0}));
    Finger(SDL_FINGERUP, 3, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{540, 1440, 0}));
}

TEST_F(SdlEventSourceTest, KeysWindowAndQuit) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_l;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before reuse to keep key data from being read as
    // window fields.
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    auto ev = Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
    EXPECT_TRUE(ev.pause);

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 720;
    e.window.data2 = 1280;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    ev = Frame();
    EXPECT_TRUE(ev.resume);
    EXPECT_TRUE(ev.quit);
    EXPECT_EQ(Screen::width(), 720);
    Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace engine
