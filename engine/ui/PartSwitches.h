#pragma once
// The interface parts a kept layout looks at (graphics, buttons, scroll views, layout groups) tell
// here when one is switched on or off. Their OnEnable and OnDisable are sealed, so that none can
// leave it out.

#include <cstdint>

namespace engine::ui {

class PartSwitches {
  public:
    // Grows each time an interface part is switched on or off: while it is unchanged, every part
    // is on or off as it was, without looking at each.
    static uint64_t count() { return s_count; }
    static void Note() { ++s_count; }

  private:
    static inline uint64_t s_count = 0;
};

}  // namespace engine::ui
