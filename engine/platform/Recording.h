#pragma once
// Recordings of a run: every input the game receives, frame by frame, so that the run can be played
// again to the same state, headless or in a window.
//
// A recording is a text file of JSON lines. The first line is the header (format, the game's
// version, the seed of the process-wide random source, the screen and the frame time); then one line
// for each frame in which anything reached the game: the pointer, key and touch state after the
// frame's events, the frame time where it changed, the screen size where it changed, UI buttons
// clicked by path, pause, resume and quit, and every reading of the wall clock. The last line holds
// the frame count and the state hash the run ended in. A replay refuses a recording of another
// format or another version of the game, and reports a state hash that differs from the recorded one.

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/Application.h"

namespace engine {

// A recording that cannot be read or does not belong to this game; what() names the file.
class RecordingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RecordingHeader {
    static constexpr int kFormat = 1;
    int format = kFormat;
    std::string game;  // the recording game's name and version, e.g. "screwpuzzle 1.0.0"
    uint64_t seed = 0;
    int screenWidth = 0, screenHeight = 0;
    bool headless = true;
    // What the game had saved when the run began (JSON text; empty: nothing), so a replay starts
    // from the same record wherever it runs.
    std::string startState;
    // The remote values file the run read, byte for byte (empty: none), played back with it.
    std::string remoteValues;
};

// Wraps the run's real source of events and writes down what it delivered.
class InputRecorder : public IEventSource {
  public:
    InputRecorder(IEventSource& inner, const std::string& file, const RecordingHeader& header);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The frame time of the frame about to run (called before each frame).
    void BeginFrame(int64_t frame, float dt);
    // Another source underneath (the autoplayer's taps over the script or the window).
    void SetInner(IEventSource& inner) { _inner = &inner; }
    Events Poll(int64_t frame) override;
    // A UI button clicked by path during this frame's events, and whether it was there.
    void NoteButton(const std::string& path, bool clicked);
    // A reading of the wall clock (nanoseconds since 1970), in the order the game made them.
    void NoteClock(int64_t nanoseconds);
    // Writes the last line. Returns false when the file could not be written.
    bool Finish(int64_t frames, const std::string& stateHash);
    bool ok() const { return _ok; }

  private:
    void FlushFrame();

    IEventSource* _inner;
    std::ofstream _out;
    std::string _file;
    bool _ok = true;
    bool _finished = false;
    bool _polling = false;
    std::vector<std::pair<std::string, bool>> _nextFrameButtons;
    int64_t _frame = -1;
    float _dt = 0, _lastDt = -1;
    int _lastWidth = 0, _lastHeight = 0;
    struct Frame {
        std::optional<InputState> input;
        std::optional<std::pair<int, int>> screen;
        std::optional<float> dt;
        std::vector<std::pair<std::string, bool>> buttons;
        std::vector<int64_t> clock;
        bool pause = false, resume = false, quit = false;
        bool empty() const {
            return !input && !screen && !dt && buttons.empty() && clock.empty() && !pause && !resume && !quit;
        }
    } _current;
};

// Plays a recording back as the run's source of events, frame times and clock readings.
class InputReplay : public IEventSource {
  public:
    using ButtonHandler = std::function<bool(const std::string& path)>;

    // Throws RecordingError naming the file for an unreadable recording, another format, or one
    // made by another version than `game`.
    static InputReplay Load(const std::string& file, const std::string& game);

    const RecordingHeader& header() const { return _header; }
    int64_t frames() const { return _frames; }
    const std::string& expectedStateHash() const { return _stateHash; }
    void SetButtonHandler(ButtonHandler handler) { _buttons = std::move(handler); }

    // The recorded frame time of that frame.
    float FrameTime(int64_t frame);
    Events Poll(int64_t frame) override;
    // The next recorded clock reading; nullopt once the recording has none left.
    std::optional<int64_t> NextClock();
    // Buttons the recording clicked that this run could not find: the replay has left the recording.
    const std::vector<std::string>& problems() const { return _problems; }

  private:
    struct Frame {
        int64_t frame = 0;
        std::optional<InputState> input;
        std::optional<std::pair<int, int>> screen;
        std::optional<float> dt;
        std::vector<std::pair<std::string, bool>> buttons;
        std::vector<int64_t> clock;
        bool pause = false, resume = false, quit = false;
    };
    void AdvanceTo(int64_t frame);

    RecordingHeader _header;
    std::vector<Frame> _frameRecords;
    size_t _next = 0;    // the first record not yet reached
    size_t _polled = 0;  // records whose events were delivered
    float _dt = 1.0f / 60;
    std::vector<int64_t> _clock;
    size_t _clockNext = 0;
    int64_t _frames = 0;
    std::string _stateHash;
    std::string _file;
    ButtonHandler _buttons;
    std::vector<std::string> _problems;
};

}  // namespace engine
