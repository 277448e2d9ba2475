/*
 * Wraps text in colour and strikethrough tags; the text is inserted as it is, including any tags
 * it contains.
 */
#include "framework/utilities/StringExtensions.h"

#include <cmath>

namespace Zelvo::StringExtensions {

std::string AddColor(const std::string& text, engine::Color col) {
    return "<color=" + ColorHexFromEngineColor(col) + ">" + text + "</color>";
}

std::string ColorHexFromEngineColor(engine::Color color) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (float c : {color.r, color.g, color.b, color.a}) {
        // NaN is caught first because it has no integer value. A channel of 0.5 scales to 127.5,
        // rounds to 128 and is written as 80.
        int v = std::isnan(c) ? 0 : static_cast<int>(std::lround(engine::Clamp01(c) * 255.0f));
        out.push_back(digits[v >> 4]);
        out.push_back(digits[v & 15]);
    }
    return out;
}

std::string AddStrikethrough(const std::string& text) {
    return "<s>" + text + "</s>";
}

}  // namespace Zelvo::StringExtensions
