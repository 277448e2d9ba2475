#pragma once
// Scripted input for headless runs: one action a line,
//
//   FRAME tap X Y        pointer down at FRAME, up at FRAME + 1; X, Y in pixels of the 1080x1920
//                        reference screen with the origin at the top-left corner, as in a screenshot
//   FRAME key L          key down at FRAME, up at FRAME + 1 (letters, Escape, Space, Return, Back)
//   FRAME button PATH    clicks a live UI button: names from parent to child, beginning at any
//                        object of an open scene (needs a button handler)
//   FRAME pause | resume the window system sends the game to the background and back
//   FRAME clock +S | -S  the date and time the game reads moves on or back by S seconds
//   FRAME clock YYYY-MM-DD HH:MM:SS   ... or is set to that local time
//
// Blank lines and lines starting with '#' are skipped. Frames count from 0.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"

namespace engine {

struct ScriptAction {
    enum class Kind { Tap, Key, Button, Pause, Resume, Clock };
    int64_t frame = 0;
    Kind kind = Kind::Tap;
    Vector2 position;  // reference pixels, top-left origin
    KeyCode key = KeyCode::None;
    std::string path;
    // Clock: a shift in seconds, or (clockAbsolute) a local time as seconds since 1970.
    int64_t clockSeconds = 0;
    bool clockAbsolute = false;
    int line = 0;
};

// A script line that cannot be used; what() is "FILE:LINE: problem".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptError. `source` names the script in messages.
std::vector<ScriptAction> ParseInputScript(const std::string& text, const std::string& source);
std::vector<ScriptAction> LoadInputScript(const std::string& file);
// "L" -> KeyCode::L, "Escape" -> KeyCode::Escape; None for anything else.
KeyCode KeyCodeFromName(const std::string& name);

class ScriptedInput : public IEventSource {
  public:
    // Clicks a UI button by object path; false when there is none. Set by the UI toolkit.
    using ButtonHandler = std::function<bool(const std::string& path)>;

    explicit ScriptedInput(std::vector<ScriptAction> actions);
    void SetButtonHandler(ButtonHandler handler) { _buttons = std::move(handler); }
    Events Poll(int64_t frame) override;
    // Problems met while playing the script (a button that is not there), for the report.
    const std::vector<std::string>& problems() const { return _problems; }

  private:
    std::vector<ScriptAction> _actions;  // sorted by frame, stable
    size_t _next = 0;
    std::vector<ScriptAction> _releases;  // pointer or key releases due next frame
    ButtonHandler _buttons;
    std::vector<std::string> _problems;
};

}  // namespace engine
