#include "game/ui/CountsText.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Text.h"

namespace Game::UI {
namespace {
void Assign(engine::ui::Text& text, std::string_view value) {
    if (text.text != value) text.text.assign(value);
}

// At least two digits, as the clock shows them.
char* TwoDigits(char* at, char* end, int value) {
    if (value < 10) *at++ = '0';
    return std::to_chars(at, end, value).ptr;
}
}  // namespace

// Counters are set every frame: plain digit writing, no formatting.
void CountsText::SetNumber(engine::ui::Text& text, int value) {
    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Assign(text, {buffer, static_cast<size_t>(end - buffer)});
}

void CountsText::SetClock(engine::ui::Text& text, float seconds) {
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char buffer[16];
    char* end = TwoDigits(buffer, buffer + sizeof buffer, whole / 60);
    *end++ = ':';
    end = TwoDigits(end, buffer + sizeof buffer, whole % 60);
    Assign(text, {buffer, static_cast<size_t>(end - buffer)});
}

}  // namespace Game::UI
