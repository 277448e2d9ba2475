#pragma once
// What the player holds, step by step, for the host's report: energy (with the count-down the top
// bar shows), gold, whether the refill menu is open, the level's state and every authored lock's
// hole. A line is written at the first frame
// and whenever one of these changes, so a scripted run shows the state after each of its actions.

#include <cstdint>

#include "engine/core/FrameHooks.h"
#include "engine/core/JsonVisit.h"

class PlayerStateLog : public engine::IFrameHook {
  public:
    void OnAfterFrame(float dt) override;
    const engine::Json& Entries() const { return entries_; }

  private:
    struct Key {
        int energy = 0;
        int money = 0;
        bool refillMenu = false;
        int state = -1;
        // Bit i: the i-th hole is locked (low half) or taken (high half).
        uint64_t holes = 0;
        bool operator==(const Key&) const = default;
    };
    engine::Json entries_ = engine::Json::array();
    Key last_;
    bool any_ = false;
    int64_t frame_ = 0;
};
