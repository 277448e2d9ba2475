/*
 * Keeps the panel's state and contents, while the entry code stays on disk and is read afresh by
 * Show and SubmitCode. Show moves to AskingCode or straight to Open, and SubmitCode opens the
 * panel from AskingCode alone. Sections and buttons are keyed by their text, so setting one again
 * replaces it in place.
 */
#include "engine/services/DebugOptionsPanel.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

namespace engine {

DebugOptionsPanel& DebugOptionsPanel::Shared() {
    static DebugOptionsPanel panel;
    return panel;
}

std::string DebugOptionsPanel::ReadCode() const {
    std::ifstream in(DataFolder::Get() / kCodeFileName);
    std::string code;
    if (in) std::getline(in, code);
    // Only trailing blanks and the '\r' of a CRLF line end go; leading blanks stay part of the
    // code.
    while (!code.empty() && (code.back() == '\r' || code.back() == ' ' || code.back() == '\t'))
        code.pop_back();
    return code;
}

bool DebugOptionsPanel::Show(bool checkEntryCode) {
    // The file must hold a code even when checkEntryCode is false; a refusal leaves _state as it
    // was.
    if (ReadCode().empty()) {
        Log::Info("debug panel: no entry code in the data folder ({}); the panel stays closed",
                  kCodeFileName);
        return false;
    }
    _state = checkEntryCode ? State::AskingCode : State::Open;
    return true;
}

bool DebugOptionsPanel::SubmitCode(std::string_view code) {
    if (_state != State::AskingCode) return false;
    const std::string expected = ReadCode();
    // The file may have been emptied since Show, and an empty entry must not match it.
    if (expected.empty() || code != expected) return false;
    _state = State::Open;
    return true;
}

void DebugOptionsPanel::FrameHistory(std::array<float, kFrameHistory>& out) const {
    out.fill(0);
    // Once the ring is full, _nextFrame is the slot to be overwritten next, so it holds the oldest
    // frame. With 3 frames recorded, offset is 117 and they land in out[117] to out[119]; with a
    // full ring and _nextFrame 5, copying runs from slot 5 round to slot 4.
    const size_t start = _frameCount < kFrameHistory ? 0 : _nextFrame;
    const size_t offset = kFrameHistory - _frameCount;
    for (size_t i = 0; i < _frameCount; ++i) out[offset + i] = _frames[(start + i) % kFrameHistory];
}

void DebugOptionsPanel::SetSection(const std::string& title, TextSource text) {
    for (Section& s : _sections)
        if (s.title == title) {
            s.text = std::move(text);
            return;
        }
    _sections.push_back({title, std::move(text)});
}

void DebugOptionsPanel::RemoveSection(const std::string& title) {
    std::erase_if(_sections, [&](const Section& s) { return s.title == title; });
}

void DebugOptionsPanel::SetButton(const std::string& label, std::function<void()> action) {
    for (Button& b : _buttons)
        if (b.label == label) {
            b.action = std::move(action);
            return;
        }
    _buttons.push_back({label, std::move(action)});
}

void DebugOptionsPanel::RemoveButton(const std::string& label) {
    std::erase_if(_buttons, [&](const Button& b) { return b.label == label; });
}

void DebugOptionsPanel::SetNumberAction(const std::string& label, std::function<void(int)> action) {
    _numberLabel = label;
    _numberAction = std::move(action);
}

bool DebugOptionsPanel::Press(std::string_view label) const {
    for (const Button& b : _buttons)
        if (b.label == label) {
            if (b.action) b.action();
            return true;
        }
    return false;
}

void DebugOptionsPanel::Reset() {
    _state = State::Closed;
    _frames.fill(0);
    _nextFrame = 0;
    _frameCount = 0;
    _sections.clear();
    _buttons.clear();
    _numberLabel.clear();
    _numberAction = nullptr;
}

}  // namespace engine
