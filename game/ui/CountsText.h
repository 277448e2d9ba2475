#pragma once
// Writes counters into texts without allocating: the short strings fit the string's own buffer,
// and an unchanged value leaves the text (and its rendered texture) alone.

namespace engine::ui {
class Text;
}

namespace Game::UI {

struct CountsText {
    static void SetNumber(engine::ui::Text& text, int value);
    // Whole seconds as two-digit minutes, a colon and two-digit seconds ("01:05").
    static void SetClock(engine::ui::Text& text, float seconds);
};

}  // namespace Game::UI
