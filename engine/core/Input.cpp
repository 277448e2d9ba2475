/*
 * Turns pointer, key and touch events into one shared state of lasting flags and one-frame edges.
 * BeginFrame has to run before a frame's events are fed in, because it erases the edges they set.
 * Touch events also drive the pointer, through slot 0.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::BeginFrame() {
    s_state.pointerDown = false;
    s_state.pointerUp = false;
    s_state.keysDown.fill(false);
    // Ended touches are reported for one frame, then dropped; the rest are stationary until moved.
    int kept = 0;
    for (int i = 0; i < s_state.touchCount; ++i) {
        Touch t = s_state.touches[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        // Kept touches are packed towards the front in their old order; kept never exceeds i, so
        // no unread touch is overwritten.
        s_state.touches[kept++] = t;
    }
    s_state.touchCount = kept;
}

void Input::PointerDown(Vector2 p) {
    s_state.pointerPosition = p;
    // A repeated press while already held sets no new edge.
    if (!s_state.pointerHeld) s_state.pointerDown = true;
    s_state.pointerHeld = true;
}

void Input::PointerMove(Vector2 p) {
    s_state.pointerPosition = p;
}

void Input::PointerUp(Vector2 p) {
    s_state.pointerPosition = p;
    if (s_state.pointerHeld) s_state.pointerUp = true;
    s_state.pointerHeld = false;
}

void Input::KeyDown(KeyCode k) {
    size_t i = Index(k);
    // Index maps None and out-of-range codes to 0, so slot 0 must never be marked as held.
    if (i == 0) return;
    if (!s_state.keysHeld[i]) s_state.keysDown[i] = true;
    s_state.keysHeld[i] = true;
}

void Input::KeyUp(KeyCode k) {
    s_state.keysHeld[Index(k)] = false;
}

void Input::TouchEvent(int fingerId, Vector2 p, TouchPhase phase) {
    int slot = -1;
    for (int i = 0; i < s_state.touchCount; ++i)
        if (s_state.touches[i].fingerId == fingerId) slot = i;
    if (slot < 0) {
        // An unknown finger is accepted only when it begins, so a touch refused because the table
        // is full stays ignored for its later events too.
        if (phase != TouchPhase::Began || s_state.touchCount == InputState::kMaxTouches) return;
        slot = s_state.touchCount++;
        s_state.touches[slot] = Touch{fingerId, p, {}, TouchPhase::Began};
    } else {
        Touch& t = s_state.touches[slot];
        // Movement adds up until BeginFrame clears it: moves of 3 and 4 pixels in one frame report
        // 7.
        t.deltaPosition += p - t.position;
        t.position = p;
        // A touch that began this frame keeps Began until the frame ends, unless it already ended.
        if (!(t.phase == TouchPhase::Began && phase == TouchPhase::Moved)) t.phase = phase;
    }
    // The first touch is the pointer.
    if (slot == 0) {
        if (phase == TouchPhase::Began)
            PointerDown(p);
        else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            PointerUp(p);
        else
            PointerMove(p);
    }
}

}  // namespace engine
