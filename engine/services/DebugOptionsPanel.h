#pragma once
// The in-game debug options panel as a service: whether it is closed, asking for its entry code
// or open, and what it shows. The code is not built in: it is the first line of the file
// kCodeFileName in the data folder. Without that file (or with an empty one) the panel never
// opens. Drawing is the window's business (engine/platform's panel view); headless runs and tests
// use this state alone.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DebugOptionsPanel {
  public:
    static constexpr const char* kCodeFileName = "debug-panel-code.txt";
    static constexpr size_t kFrameHistory = 120;
    enum class State { Closed, AskingCode, Open };

    static DebugOptionsPanel& Shared();

    // Asks to show the panel. With the entry-code check it first asks for the code. Refused (false,
    // one log line) when the data folder holds no code.
    bool Show(bool checkEntryCode);
    // The code typed at the prompt; opens the panel when it matches.
    bool SubmitCode(std::string_view code);
    void Close() { _state = State::Closed; }
    State state() const { return _state; }
    bool visible() const { return _state != State::Closed; }

    // Frame times in seconds, oldest first once the ring is full; the loop records every frame.
    void RecordFrame(float seconds) {
        _frames[_nextFrame] = seconds;
        _nextFrame = (_nextFrame + 1) % kFrameHistory;
        if (_frameCount < kFrameHistory) ++_frameCount;
    }
    // Copies the history in order into `out` (kFrameHistory entries, zeros before the first).
    void FrameHistory(std::array<float, kFrameHistory>& out) const;
    size_t recordedFrames() const { return _frameCount; }

    // What the panel shows, given by the game and the host: titled texts produced on demand,
    // buttons, and one number entry with its button (jump to a level).
    using TextSource = std::function<std::string()>;
    void SetSection(const std::string& title, TextSource text);
    void RemoveSection(const std::string& title);
    void SetButton(const std::string& label, std::function<void()> action);
    void RemoveButton(const std::string& label);
    void SetNumberAction(const std::string& label, std::function<void(int)> action);

    struct Section {
        std::string title;
        TextSource text;
    };
    struct Button {
        std::string label;
        std::function<void()> action;
    };
    const std::vector<Section>& sections() const { return _sections; }
    const std::vector<Button>& buttons() const { return _buttons; }
    const std::string& numberActionLabel() const { return _numberLabel; }
    void RunNumberAction(int value) const {
        if (_numberAction) _numberAction(value);
    }
    // Runs the button of that label; false when there is none.
    bool Press(std::string_view label) const;

    // Back to closed with nothing registered (tests, a new host).
    void Reset();

  private:
    std::string ReadCode() const;

    State _state = State::Closed;
    std::array<float, kFrameHistory> _frames{};
    size_t _nextFrame = 0;
    size_t _frameCount = 0;
    std::vector<Section> _sections;
    std::vector<Button> _buttons;
    std::string _numberLabel;
    std::function<void(int)> _numberAction;
};

}  // namespace engine
