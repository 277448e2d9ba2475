/*
 * Keeps one process-wide list of event names, each with the frame it was noted in; while keeping
 * is off, Note does nothing.
 */
#include "game/flow/LevelEventLog.h"

#include "engine/core/Time.h"

namespace {
// Built on first use, so start-up order does not matter.
std::vector<LevelEventLog::Entry>& Log() {
    static std::vector<LevelEventLog::Entry> log;
    return log;
}
bool& Kept() {
    static bool kept = true;
    return kept;
}
}  // namespace

void LevelEventLog::Note(const char* event) {
    if (Kept()) Log().push_back({engine::Time::frameCount(), event});
}

const std::vector<LevelEventLog::Entry>& LevelEventLog::Entries() {
    return Log();
}

void LevelEventLog::Clear() {
    Log().clear();
}

void LevelEventLog::SetKept(bool kept) {
    Kept() = kept;
    if (!kept) Log() = {};
}
