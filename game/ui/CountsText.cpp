/*
 * Formats a counter into a stack buffer and copies it into the text only when the characters
 * differ.
 */
#include "game/ui/CountsText.h"

#include <cstdio>
#include <cstring>

#include "engine/ui/Text.h"

namespace Game::UI {
namespace {
void Assign(engine::ui::Text& text, const char* value) {
    if (text.text != value) text.text.assign(value, std::strlen(value));
}
}  // namespace

void CountsText::SetNumber(engine::ui::Text& text, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    Assign(text, buffer);
}

void CountsText::SetClock(engine::ui::Text& text, float seconds) {
    // Zero and below clamp to 0 and the fraction is dropped, so 65.9 becomes 65 and prints as
    // 01:05.
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
    Assign(text, buffer);
}

}  // namespace Game::UI
