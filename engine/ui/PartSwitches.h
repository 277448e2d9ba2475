#pragma once
// The interface parts a kept layout looks at (graphics, buttons, scroll views, layout groups) tell
// here when one is switched on or off. Their OnEnable and OnDisable are sealed, so that none can
// leave it out. They and the rectangles also count their making and their end, by a member.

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

// Held by every rectangle, scroll view, graphic, button and layout group.
class PartLife {
  public:
    PartLife() { ++s_count; }
    ~PartLife() { ++s_count; }
    PartLife(const PartLife&) = delete;
    PartLife& operator=(const PartLife&) = delete;
    // Grows each time one of them is made or destroyed: while it is unchanged, every part a kept
    // layout noted is still there on the object it was noted on (an object freed takes its parts
    // with it), and no object noted without any has one now, even one made at a freed one's address.
    static uint64_t count() { return s_count; }

  private:
    static inline uint64_t s_count = 0;
};

}  // namespace engine::ui
