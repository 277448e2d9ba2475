/*
 * Turns script text into a list of timed actions and plays them into the engine's input, frame by
 * frame. Parsing is strict: the first line that cannot be used throws a ScriptError with its line
 * number, so a script runs whole or not at all. ScriptedInput then walks the sorted list with an
 * index that only moves forward. Taps and keys change the shared Input state and are released on
 * the next Poll, buttons go to the handler, clock lines change WallClock, and pause and resume are
 * handed back to the caller as events.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/TextFile.h"
#include "engine/core/WallClock.h"

namespace engine {

// Letters are found by their distance from A, so 'd' becomes 'D' and then KeyCode::A + 3. This
// needs the letters of KeyCode to stay consecutive and in order.
KeyCode KeyCodeFromName(const std::string& name) {
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        return KeyCode::None;
    }
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Space") return KeyCode::Space;
    if (name == "Return") return KeyCode::Return;
    if (name == "Back") return KeyCode::Back;
    return KeyCode::None;
}

namespace {

// The whole string must be a number: "12px" stops at the p and fails. from_chars also reads "inf"
// and "nan", which the last test keeps out of positions.
bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// "2026-12-24 18:00:00" as local time -> seconds since 1970.
bool ParseLocalTime(const std::string& text, int64_t& out) {
    std::tm t{};
    // Receives any character after the seconds; that makes seven values instead of six, and the
    // text is refused.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec, &tail) != 6)
        return false;
    // Years a phone's clock can show; further out, the time in nanoseconds no longer fits.
    if (t.tm_year < 1970 || t.tm_year > 2100 || t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 ||
        t.tm_mday > 31 || t.tm_hour < 0 || t.tm_hour > 23 || t.tm_min < 0 || t.tm_min > 59 || t.tm_sec < 0 ||
        t.tm_sec > 60)
        return false;
    // tm counts years from 1900 and months from 0, so 2026-12-24 becomes 126, 11, 24. With
    // tm_isdst at -1, mktime works out itself whether summer time applies on that date.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&t);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    out = seconds;
    return true;
}

}  // namespace

std::vector<ScriptAction> ParseInputScript(const std::string& text, const std::string& source) {
    std::vector<ScriptAction> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Files with Windows line ends leave a carriage return here, which would otherwise show up
        // in error messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string frameText, verb;
        // Skipped lines have already been counted, so the numbers in messages match those in a
        // text editor.
        if (!(words >> frameText) || frameText[0] == '#') continue;
        // Throws, so the code after a failed check is not reached and can rely on what was
        // checked.
        auto fail = [&](const std::string& why) {
            throw ScriptError(source + ":" + std::to_string(number) + ": " + why + " in \"" + line + "\"");
        };
        ScriptAction a;
        a.line = number;
        auto r = std::from_chars(frameText.data(), frameText.data() + frameText.size(), a.frame);
        if (r.ec != std::errc() || r.ptr != frameText.data() + frameText.size() || a.frame < 0)
            fail("the line must start with a frame number (0 or more)");
        if (!(words >> verb)) fail("missing action (tap, key, button, pause, resume or clock)");
        std::string rest;
        if (verb == "tap") {
            a.kind = ScriptAction::Kind::Tap;
            std::string xs, ys;
            if (!(words >> xs >> ys) || !ParseFloat(xs, a.position.x) || !ParseFloat(ys, a.position.y))
                fail("tap needs two numbers X Y");
            if (words >> rest) fail("unexpected text after tap X Y");
        } else if (verb == "key") {
            a.kind = ScriptAction::Kind::Key;
            std::string name;
            if (!(words >> name)) fail("key needs a key name");
            a.key = KeyCodeFromName(name);
            if (a.key == KeyCode::None) fail("unknown key \"" + name + "\"");
            if (words >> rest) fail("unexpected text after the key name");
        } else if (verb == "button") {
            a.kind = ScriptAction::Kind::Button;
            // Takes the rest of the line rather than one word, so object names may contain spaces.
            // When nothing but blanks is left, both erase calls still work and leave an empty
            // path, which is refused.
            std::getline(words, a.path);
            a.path.erase(0, a.path.find_first_not_of(" \t"));
            a.path.erase(a.path.find_last_not_of(" \t") + 1);
            if (a.path.empty()) fail("button needs an object path");
        } else if (verb == "pause" || verb == "resume") {
            a.kind = verb == "pause" ? ScriptAction::Kind::Pause : ScriptAction::Kind::Resume;
            if (words >> rest) fail("unexpected text after " + verb);
        } else if (verb == "clock") {
            a.kind = ScriptAction::Kind::Clock;
            std::string value;
            std::getline(words, value);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            const bool shift = !value.empty() && (value[0] == '+' || value[0] == '-');
            if (shift) {
                // from_chars accepts a minus sign but no plus, so only the plus is stepped over:
                // "+3600" gives 3600 and "-60" gives -60.
                const char* begin = value.data() + (value[0] == '+' ? 1 : 0);
                auto c = std::from_chars(begin, value.data() + value.size(), a.clockSeconds);
                if (c.ec != std::errc() || c.ptr != value.data() + value.size())
                    fail("clock needs +SECONDS, -SECONDS or a local time YYYY-MM-DD HH:MM:SS");
                if (a.clockSeconds > WallClock::kMostShiftSeconds ||
                    a.clockSeconds < -WallClock::kMostShiftSeconds)
                    fail("clock moves at most " + std::to_string(WallClock::kMostShiftSeconds) + " seconds");
            } else {
                a.clockAbsolute = true;
                if (!ParseLocalTime(value, a.clockSeconds))
                    fail("clock needs +SECONDS, -SECONDS or a local time YYYY-MM-DD HH:MM:SS");
            }
        } else {
            fail("unknown action \"" + verb + "\"");
        }
        out.push_back(std::move(a));
    }
    // A stable sort keeps actions of the same frame in the order they were written, so a clock
    // line above a button line still acts before it.
    std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.frame < y.frame; });
    return out;
}

// Turns a read failure into a ScriptError too, so callers have one type to catch for both reading
// and parsing.
std::vector<ScriptAction> LoadInputScript(const std::string& file) {
    std::string text;
    try {
        text = ReadTextFile(file, kScriptFileLimit);
    } catch (const TextFileError& e) {
        throw ScriptError(e.what());
    }
    return ParseInputScript(text, file);
}

ScriptedInput::ScriptedInput(std::vector<ScriptAction> actions) : _actions(std::move(actions)) {
    std::stable_sort(_actions.begin(), _actions.end(),
                     [](const auto& x, const auto& y) { return x.frame < y.frame; });
    _releases.reserve(8);
}

// Releases come before new actions. With taps at frames 10 and 11, frame 11 first lifts the
// pointer from the first tap and then presses it for the second.
IEventSource::Events ScriptedInput::Poll(int64_t frame) {
    Events ev;
    for (const ScriptAction& r : _releases) {
        if (r.kind == ScriptAction::Kind::Tap) Input::PointerUp(Input::state().pointerPosition);
        if (r.kind == ScriptAction::Kind::Key) Input::KeyUp(r.key);
    }
    _releases.clear();
    // Reference pixels, top-left origin -> screen pixels, bottom-left origin.
    const float sx = static_cast<float>(Screen::width()) / Screen::kReferenceWidth;
    const float sy = static_cast<float>(Screen::height()) / Screen::kReferenceHeight;
    // Actions whose frame has already passed are still played, late, if the caller skips frames;
    // each is played once.
    while (_next < _actions.size() && _actions[_next].frame <= frame) {
        const ScriptAction& a = _actions[_next++];
        switch (a.kind) {
            case ScriptAction::Kind::Tap: {
                // On a 540x960 screen both scales are 0.5, so a tap at 100 200 lands at 50, 860:
                // the height is flipped first, 1920 - 200 = 1720, and then halved.
                Vector2 p{a.position.x * sx, (Screen::kReferenceHeight - a.position.y) * sy};
                Input::PointerMove(p);
                Input::PointerDown(p);
                _releases.push_back(a);
                break;
            }
            case ScriptAction::Kind::Key:
                Input::KeyDown(a.key);
                _releases.push_back(a);
                break;
            case ScriptAction::Kind::Button:
                // A missing button does not stop the script; it is logged and kept for the report.
                if (!_buttons || !_buttons(a.path)) {
                    std::string why = "frame " + std::to_string(frame) + ": no button at \"" + a.path + "\"" +
                                      (_buttons ? "" : " (no UI toolkit)");
                    Log::Warning("script line {}: {}", a.line, why);
                    _problems.push_back(std::move(why));
                }
                break;
            case ScriptAction::Kind::Pause:
                ev.pause = true;
                break;
            case ScriptAction::Kind::Resume:
                ev.resume = true;
                break;
            case ScriptAction::Kind::Clock:
                // Takes effect at once, so later actions of the same frame already meet the new
                // time.
                if (a.clockAbsolute)
                    WallClock::Set(WallClock::TimePoint{std::chrono::seconds{a.clockSeconds}});
                else
                    WallClock::Shift(std::chrono::seconds{a.clockSeconds});
                break;
        }
    }
    return ev;
}

}  // namespace engine
