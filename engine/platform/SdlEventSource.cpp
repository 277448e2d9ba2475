/*
 * Drains SDL's event queue on each Poll and sorts what it finds. Pointer, touch and key events go
 * straight into the shared Input state and size changes into Screen, while quit, pause and resume
 * come back to the caller as flags. Mouse and finger positions are first turned into screen pixels
 * with a bottom-left origin. One filter, shared by the whole process, can take an event before the
 * game sees it.
 */
#include "engine/platform/SdlEventSource.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

KeyCode MapKey(SDL_Keycode k) {
    // SDL's letter codes run without gaps, so the offset carries over: SDLK_c is 2 past SDLK_a and
    // becomes KeyCode::A + 2. This needs KeyCode to list A to Z in order too.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_AC_BACK:
            return KeyCode::Back;
        default:
            return KeyCode::None;
    }
}

// Window pixels (top-left origin) to screen pixels (bottom-left origin).
Vector2 ToScreen(Uint32 windowId, int x, int y) {
    // Starting from Screen's size leaves the scale at 1 when the window id is unknown. With an
    // 800x1600 screen in a 400x800 window, a click at (100, 200) becomes (200, 1200).
    int w = Screen::width(), h = Screen::height();
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width()) / w : 1.0f;
    float sy = h > 0 ? static_cast<float>(Screen::height()) / h : 1.0f;
    return {x * sx, Screen::height() - y * sy};
}

// SDL gives finger positions as fractions of the window, so no window size is needed; only y is
// flipped.
Vector2 TouchToScreen(float nx, float ny) {
    return {nx * Screen::width(), (1.0f - ny) * Screen::height()};
}

}  // namespace

namespace {
// A function-local static is built on first use, so a filter can be set before any event source
// exists.
SdlEventSource::EventFilter& Filter() {
    static SdlEventSource::EventFilter filter;
    return filter;
}
}  // namespace

void SdlEventSource::SetEventFilter(EventFilter filter) {
    Filter() = std::move(filter);
}

SdlEventSource::SdlEventSource() {
    _initialised = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!_initialised) Log::Error("SDL events unavailable: {}", SDL_GetError());
}

SdlEventSource::~SdlEventSource() {
    // SDL counts subsystem initialisations, so only a successful one is given back.
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

IEventSource::Events SdlEventSource::Poll(int64_t) {
    Events ev;
    if (!_initialised) return ev;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quit bypasses the filter, so a filter cannot keep the game from closing. The emptiness
        // test matters because calling an empty std::function throws.
        if (e.type != SDL_QUIT && Filter() && Filter()(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                ev.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                ev.pause = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                ev.resume = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) ev.pause = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) ev.resume = true;
                // Takes effect at once: later events in this same loop are converted with the new
                // size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Screen::SetSize(e.window.data1, e.window.data2);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(ToScreen(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(ToScreen(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                Input::TouchEvent(static_cast<int>(e.tfinger.fingerId),
                                  TouchToScreen(e.tfinger.x, e.tfinger.y), TouchPhase::Began);
                break;
            case SDL_FINGERMOTION:
                Input::TouchEvent(static_cast<int>(e.tfinger.fingerId),
                                  TouchToScreen(e.tfinger.x, e.tfinger.y), TouchPhase::Moved);
                break;
            case SDL_FINGERUP:
                Input::TouchEvent(static_cast<int>(e.tfinger.fingerId),
                                  TouchToScreen(e.tfinger.x, e.tfinger.y), TouchPhase::Ended);
                break;
            case SDL_KEYDOWN:
                // A held key sends repeats; dropping them leaves one KeyDown per press. Unmapped
                // keys still arrive, as KeyCode::None.
                if (!e.key.repeat) Input::KeyDown(MapKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::KeyUp(MapKey(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return ev;
}

}  // namespace engine
