#pragma once
// Window-system input through SDL: mouse and touch drive the pointer (the first touch is the
// pointer; SDL's touch-emulated mouse events are ignored so a touch counts once), keys, quit,
// resize, and background / foreground turned into pause / resume. The window itself belongs to
// the renderer; events arrive once it exists.

#include "engine/platform/Application.h"

namespace engine {

class SdlEventSource : public IEventSource {
  public:
    SdlEventSource();
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;
    Events Poll(int64_t frame) override;

  private:
    bool _initialised = false;
};

}  // namespace engine
