/*
 * Writes the input of a run to a file and plays it back, so that the same game can be run again to
 * the same state. The file holds one JSON object a line: a header, then the frames in which
 * something happened, then an end line with the frame count and state hash. InputRecorder wraps
 * another input source, compares the Input state before and after each poll and writes a frame
 * once the next one begins. InputReplay reads and checks the whole file up front, then takes the
 * place of the input source and also supplies frame times and clock readings. Both sides must
 * agree on member names and array order.
 */
#include "engine/platform/Recording.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Recordings are small; anything far larger is not one.
constexpr std::streamsize kMaxRecordingBytes = 64LL * 1024 * 1024;

bool SameTouch(const Touch& a, const Touch& b) {
    return a.fingerId == b.fingerId && a.position == b.position && a.deltaPosition == b.deltaPosition &&
           a.phase == b.phase;
}

// Compares touches only up to touchCount; entries beyond it are not part of the state and are not
// written either.
bool SameInput(const InputState& a, const InputState& b) {
    if (a.pointerDown != b.pointerDown || a.pointerHeld != b.pointerHeld || a.pointerUp != b.pointerUp ||
        !(a.pointerPosition == b.pointerPosition) || a.keysDown != b.keysDown || a.keysHeld != b.keysHeld ||
        a.touchCount != b.touchCount)
        return false;
    for (int i = 0; i < a.touchCount; ++i)
        if (!SameTouch(a.touches[i], b.touches[i])) return false;
    return true;
}

// Stores the index of each key that is set. Changing the order of KeyCode would therefore change
// what existing recordings mean.
Json KeyList(const std::array<bool, static_cast<size_t>(KeyCode::Count)>& keys) {
    Json list = Json::array();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) list.push_back(i);
    return list;
}

Json InputToJson(const InputState& s) {
    Json j = Json::object();
    j["down"] = s.pointerDown;
    j["held"] = s.pointerHeld;
    j["up"] = s.pointerUp;
    j["at"] = {s.pointerPosition.x, s.pointerPosition.y};
    j["keysDown"] = KeyList(s.keysDown);
    j["keysHeld"] = KeyList(s.keysHeld);
    Json touches = Json::array();
    for (int i = 0; i < s.touchCount; ++i) {
        const Touch& t = s.touches[i];
        // Six values by position, which InputFromJson reads back by the same indexes.
        touches.push_back({t.fingerId, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y,
                           static_cast<int>(t.phase)});
    }
    j["touches"] = std::move(touches);
    return j;
}

// Builds the state from untrusted text: a missing or mistyped member throws a JSON exception and a
// value out of bounds std::out_of_range. Load catches both and adds the line number.
InputState InputFromJson(const Json& j) {
    InputState s;
    s.pointerDown = j.at("down").get<bool>();
    s.pointerHeld = j.at("held").get<bool>();
    s.pointerUp = j.at("up").get<bool>();
    s.pointerPosition = {j.at("at").at(0).get<float>(), j.at("at").at(1).get<float>()};
    for (const auto& [member, keys] :
         {std::pair{"keysDown", &s.keysDown}, std::pair{"keysHeld", &s.keysHeld}}) {
        for (const Json& k : j.at(member)) {
            const auto index = k.get<size_t>();
            // Checked before the write into the fixed-size array. A negative code becomes a huge
            // size_t and fails here as well.
            if (index >= keys->size()) throw std::out_of_range("a key code out of range");
            (*keys)[index] = true;
        }
    }
    const Json& touches = j.at("touches");
    // The loop below fills a fixed array without further checks, so the count has to be limited
    // first.
    if (touches.size() > static_cast<size_t>(InputState::kMaxTouches))
        throw std::out_of_range("too many touches");
    for (const Json& t : touches) {
        const int phase = t.at(5).get<int>();
        if (phase < 0 || phase > static_cast<int>(TouchPhase::Canceled))
            throw std::out_of_range("a touch phase");
        s.touches[s.touchCount++] = Touch{t.at(0).get<int>(),
                                          {t.at(1).get<float>(), t.at(2).get<float>()},
                                          {t.at(3).get<float>(), t.at(4).get<float>()},
                                          static_cast<TouchPhase>(phase)};
    }
    return s;
}

}  // namespace

// Replaces an existing file and writes the header straight away. The inner source is kept as a
// plain pointer and must live for as long as Poll is called.
InputRecorder::InputRecorder(IEventSource& inner, const std::string& file, const RecordingHeader& header)
    : _inner(&inner), _out(file, std::ios::binary | std::ios::trunc), _file(file) {
    // A file that cannot be opened does not throw here; the failure is remembered, and Finish
    // returns false.
    _ok = static_cast<bool>(_out);
    Json h = {{"recording", "screwpuzzle"},
              {"format", header.format},
              {"game", header.game},
              {"seed", header.seed},
              {"screen", {header.screenWidth, header.screenHeight}},
              {"headless", header.headless}};
    // The start state arrives as JSON text and is embedded as a value, so invalid text throws
    // here. The remote values are kept as one string.
    if (!header.startState.empty()) h["start"] = Json::parse(header.startState);
    if (!header.remoteValues.empty()) h["remoteValues"] = header.remoteValues;
    _out << h.dump() << '\n';
    // Starting from the header's size means the first frame notes a screen size only if it
    // differs.
    _lastWidth = header.screenWidth;
    _lastHeight = header.screenHeight;
}

// A recorder destroyed without Finish still writes its last frame but no end line, so Load will
// refuse the file.
InputRecorder::~InputRecorder() {
    if (!_finished) FlushFrame();
}

void InputRecorder::BeginFrame(int64_t frame, float dt) {
    FlushFrame();
    _frame = frame;
    _dt = dt;
    // The frame time is written only when it changes; the replay carries the last one forward.
    if (dt != _lastDt) _current.dt = dt;
    _lastDt = dt;
    // FlushFrame has just emptied _current, so the swap moves the waiting presses into this frame
    // and leaves the waiting list empty.
    _current.buttons.swap(_nextFrameButtons);
}

IEventSource::Events InputRecorder::Poll(int64_t frame) {
    // If BeginFrame was not called for this frame, it starts here with the previous frame time.
    if (frame != _frame) BeginFrame(frame, _dt);
    // A copy, taken so that only changes made by the inner source count as input.
    const InputState before = Input::state();
    // While this is set, NoteButton files presses under the current frame instead of the next one.
    _polling = true;
    Events ev = _inner->Poll(frame);
    _polling = false;
    if (!SameInput(before, Input::state())) _current.input = Input::state();
    if (Screen::width() != _lastWidth || Screen::height() != _lastHeight) {
        _lastWidth = Screen::width();
        _lastHeight = Screen::height();
        _current.screen = std::pair{_lastWidth, _lastHeight};
    }
    _current.pause = ev.pause;
    _current.resume = ev.resume;
    _current.quit = ev.quit;
    return ev;
}

void InputRecorder::NoteButton(const std::string& path, bool clicked) {
    // A press between this frame's events and the next frame's (the autoplayer's, after the update)
    // acts before anything else of the next frame: a replay presses it with that frame's events.
    (_polling ? _current.buttons : _nextFrameButtons).emplace_back(path, clicked);
}

// Readings are kept in the order they were made, because the replay hands them out by order and
// not by frame.
void InputRecorder::NoteClock(int64_t nanoseconds) {
    _current.clock.push_back(nanoseconds);
}

// Frames without anything to tell leave no line, so frame numbers in the file can have gaps.
// _current is reset either way, ready for the next frame.
void InputRecorder::FlushFrame() {
    if (_frame < 0 || _current.empty()) {
        _current = Frame{};
        return;
    }
    Json line = {{"frame", _frame}};
    if (_current.dt) line["dt"] = *_current.dt;
    if (_current.screen) line["screen"] = {_current.screen->first, _current.screen->second};
    if (_current.input) line["input"] = InputToJson(*_current.input);
    if (!_current.buttons.empty()) {
        Json buttons = Json::array();
        for (const auto& [path, clicked] : _current.buttons)
            buttons.push_back({{"path", path}, {"clicked", clicked}});
        line["buttons"] = std::move(buttons);
    }
    if (!_current.clock.empty()) line["clock"] = _current.clock;
    if (_current.pause) line["pause"] = true;
    if (_current.resume) line["resume"] = true;
    if (_current.quit) line["quit"] = true;
    _out << line.dump() << '\n';
    _current = Frame{};
}

bool InputRecorder::Finish(int64_t frames, const std::string& stateHash) {
    FlushFrame();
    _out << Json{{"end", frames}, {"stateHash", stateHash}}.dump() << '\n';
    // Buffered writes can fail as late as this flush, so the stream is tested after it. The result
    // also covers a failed open.
    _out.flush();
    _finished = true;
    _ok = _ok && static_cast<bool>(_out);
    return _ok;
}

InputReplay InputReplay::Load(const std::string& file, const std::string& game) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecordingError(file + ": cannot open the recording");
    InputReplay replay;
    replay._file = file;
    std::string line;
    int lineNumber = 0;
    bool ended = false;
    std::streamsize total = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        total += static_cast<std::streamsize>(line.size()) + 1;
        if (total > kMaxRecordingBytes) throw RecordingError(file + ": larger than any recording");
        if (line.empty()) continue;
        const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
        Json j;
        try {
            j = Json::parse(line);
        } catch (const Json::exception& e) {
            throw RecordingError(where + "not a recording line (" + e.what() + ")");
        }
        try {
            if (lineNumber == 1) {
                // value() throws on anything but an object, so the type is tested first and a
                // stray array or number gets the clear message.
                if (!j.is_object() || j.value("recording", "") != "screwpuzzle")
                    throw RecordingError(file + ": not a recording of this game");
                RecordingHeader& h = replay._header;
                h.format = j.at("format").get<int>();
                h.game = j.at("game").get<std::string>();
                // Checked before the rest of the header, so a recording of another format is
                // reported as that and not as a missing member.
                if (h.format != RecordingHeader::kFormat)
                    throw RecordingError(file + ": a recording of format " + std::to_string(h.format) +
                                         "; this game plays format " +
                                         std::to_string(RecordingHeader::kFormat) +
                                         " only. Record it again with this version.");
                if (h.game != game)
                    throw RecordingError(file + ": recorded by " + h.game + "; this is " + game +
                                         ". A replay would not follow the same course; record it again with "
                                         "this version.");
                h.seed = j.at("seed").get<uint64_t>();
                h.screenWidth = j.at("screen").at(0).get<int>();
                h.screenHeight = j.at("screen").at(1).get<int>();
                h.headless = j.at("headless").get<bool>();
                if (j.contains("start")) h.startState = j.at("start").dump();
                if (j.contains("remoteValues")) h.remoteValues = j.at("remoteValues").get<std::string>();
                continue;
            }
            if (ended) throw RecordingError(where + "a line after the end line");
            if (j.contains("end")) {
                replay._frames = j.at("end").get<int64_t>();
                replay._stateHash = j.at("stateHash").get<std::string>();
                ended = true;
                continue;
            }
            Frame f;
            f.frame = j.at("frame").get<int64_t>();
            // Equal frame numbers are refused too: AdvanceTo and Poll walk the records in one pass
            // and rely on rising numbers.
            if (!replay._frameRecords.empty() && f.frame <= replay._frameRecords.back().frame)
                throw RecordingError(where + "frames out of order");
            if (j.contains("dt")) {
                f.dt = j.at("dt").get<float>();
                if (!(*f.dt > 0 && *f.dt <= 1)) throw RecordingError(where + "dt: not a frame time");
            }
            if (j.contains("screen"))
                f.screen = std::pair{j.at("screen").at(0).get<int>(), j.at("screen").at(1).get<int>()};
            if (j.contains("input")) f.input = InputFromJson(j.at("input"));
            if (j.contains("buttons"))
                for (const Json& b : j.at("buttons"))
                    f.buttons.emplace_back(b.at("path").get<std::string>(), b.at("clicked").get<bool>());
            if (j.contains("clock")) f.clock = j.at("clock").get<std::vector<int64_t>>();
            f.pause = j.value("pause", false);
            f.resume = j.value("resume", false);
            f.quit = j.value("quit", false);
            // Joins the readings of all frames into one list for NextClock. This has to happen
            // before f is moved from.
            replay._clock.insert(replay._clock.end(), f.clock.begin(), f.clock.end());
            replay._frameRecords.push_back(std::move(f));
        } catch (const Json::exception& e) {
            throw RecordingError(where + e.what());
        } catch (const std::out_of_range& e) {
            throw RecordingError(where + e.what());
        }
    }
    if (lineNumber == 0) throw RecordingError(file + ": an empty file is not a recording");
    if (!ended)
        throw RecordingError(file + ": the recording has no end line (the recording run did not finish)");
    return replay;
}

// Passes every record up to the frame and picks up its frame time on the way. With 0.02 on frame 0
// and 0.04 on frame 5, frames 0 to 4 get 0.02 and frame 5 gets 0.04.
void InputReplay::AdvanceTo(int64_t frame) {
    while (_next < _frameRecords.size() && _frameRecords[_next].frame <= frame) {
        if (_frameRecords[_next].dt) _dt = *_frameRecords[_next].dt;
        ++_next;
    }
}

// May be called before Poll for the same frame: it moves _next but not _polled, so the frame's
// events are still waiting.
float InputReplay::FrameTime(int64_t frame) {
    AdvanceTo(frame);
    return _dt;
}

IEventSource::Events InputReplay::Poll(int64_t frame) {
    AdvanceTo(frame);
    Events ev;
    while (_polled < _next) {
        const Frame& f = _frameRecords[_polled++];
        // Records of frames that were jumped over lose their events here, though their frame times
        // have already counted.
        if (f.frame != frame) continue;  // only this frame's own events
        // The screen size and input state are set before the buttons are pressed, so a click
        // handler already sees this frame's state.
        if (f.screen) Screen::SetSize(f.screen->first, f.screen->second);
        if (f.input) Input::Restore(*f.input);
        for (const auto& [path, clicked] : f.buttons) {
            // A press that found no button in the recording changed nothing there: nor may it here.
            if (!clicked) continue;
            // The replay goes on after a missing button and keeps the difference as a problem.
            if (!(_buttons && _buttons(path)))
                _problems.push_back("frame " + std::to_string(frame) + ": no live button \"" + path +
                                    "\" to press, as the recording did");
        }
        ev.pause = f.pause;
        ev.resume = f.resume;
        ev.quit = f.quit;
    }
    return ev;
}

std::optional<int64_t> InputReplay::NextClock() {
    if (_clockNext >= _clock.size()) {
        // Only the first reading too many is reported. With 3 readings, the fourth call finds the
        // index at 3 and notes the problem; the fifth finds 4 and stays silent.
        if (_clockNext++ == _clock.size())
            _problems.push_back("the game read the clock more often than in the recording");
        return std::nullopt;
    }
    return _clock[_clockNext++];
}

}  // namespace engine
