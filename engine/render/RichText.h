#pragma once
// The rich-text markup texts may carry: <color=#RRGGBBAA>..</color> (also #RRGGBB and a few
// names), <s>..</s> for strike-through, <b>..</b>. Unknown or broken tags are shown as plain text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct TextRun {
    std::string text;
    bool hasColor = false;
    Color color;
    bool strike = false;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs of one style; lines are separated by runs holding "\n" alone.
std::vector<TextRun> ParseRichText(std::string_view text);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white", ...); false when not a colour.
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine::render
