#pragma once
// Labels drawn for one frame only (the frame-rate readout): queue them during the frame, the
// interface pass draws them on top and forgets them.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class ImmediateGui {
  public:
    // rect: screen pixels from the top-left corner, as immediate-mode GUIs place labels.
    static void Label(Rect rect, const std::string& text, int fontSize = 24, Color color = Color::white());

    struct Entry {
        Rect rect;
        std::string text;
        int fontSize;
        Color color;
    };
    // This frame's labels, in the order queued.
    static std::span<const Entry> pending();
    static void Clear();
};

}  // namespace engine::ui
