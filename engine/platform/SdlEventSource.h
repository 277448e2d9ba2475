#pragma once
// Window-system input through SDL: mouse and touch drive the pointer (the first touch is the
// pointer; SDL's touch-emulated mouse events are ignored so a touch counts once), keys, quit,
// resize, and background / foreground turned into pause / resume. The window itself belongs to
// the renderer; events arrive once it exists.

#include <functional>

#include "engine/platform/Application.h"

union SDL_Event;

namespace engine {

class SdlEventSource : public IEventSource {
  public:
    SdlEventSource();
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;
    Events Poll(int64_t frame) override;

    // Sees every event first; an event it takes (true) does not reach the game. One at a time
    // (the debug panel's view); null removes it.
    using EventFilter = std::function<bool(const SDL_Event&)>;
    static void SetEventFilter(EventFilter filter);

  private:
    bool _initialised = false;
};

}  // namespace engine
