#pragma once
// Pointer, touch and key state of the current frame. Plain state: the platform layer fills it from
// window events or from a script, the game and the UI toolkit read it.
//
// The pointer is the primary mouse button or the first touch, whichever the device has. Positions
// are screen pixels with the origin at the bottom-left corner (y grows upwards), as the camera's
// screen-to-world conversion expects.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Escape,
    Space,
    Return,
    Back,  // the phone's back button
    Count
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    static constexpr int kMaxTouches = 10;

    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;  // pressed now
    bool pointerUp = false;    // released this frame
    Vector2 pointerPosition;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysDown{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysHeld{};
    std::array<Touch, kMaxTouches> touches{};
    int touchCount = 0;
};

class Input {
  public:
    // Reading side, with the names game code knows: button 0 is the pointer.
    static bool GetMouseButtonDown(int button) { return button == 0 && s_state.pointerDown; }
    static bool GetMouseButton(int button) { return button == 0 && s_state.pointerHeld; }
    static bool GetMouseButtonUp(int button) { return button == 0 && s_state.pointerUp; }
    static Vector3 mousePosition() { return {s_state.pointerPosition.x, s_state.pointerPosition.y, 0}; }
    static bool GetKeyDown(KeyCode k) { return s_state.keysDown[Index(k)]; }
    static bool GetKey(KeyCode k) { return s_state.keysHeld[Index(k)]; }
    static int touchCount() { return s_state.touchCount; }
    static Touch GetTouch(int i) { return i >= 0 && i < s_state.touchCount ? s_state.touches[i] : Touch{}; }
    static const InputState& state() { return s_state; }

    // Writing side, for the platform layer and tests.
    static void BeginFrame();  // forget this-frame edges and ended touches
    static void PointerDown(Vector2 p);
    static void PointerMove(Vector2 p);
    static void PointerUp(Vector2 p);
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    static void TouchEvent(int fingerId, Vector2 p, TouchPhase phase);
    static void Reset() { s_state = InputState{}; }
    // The whole state at once (a replay puts back what a recording saw).
    static void Restore(const InputState& state) { s_state = state; }

  private:
    static size_t Index(KeyCode k) {
        auto i = static_cast<size_t>(k);
        return i < static_cast<size_t>(KeyCode::Count) ? i : 0;
    }
    static inline InputState s_state{};
};

}  // namespace engine
