/*
 * Keeps a single list for the whole process, created on first use and outliving any world.
 */
#include "game/flow/LevelEventLog.h"

#include "engine/core/Time.h"

namespace {
std::vector<LevelEventLog::Entry>& Log() {
    static std::vector<LevelEventLog::Entry> log;
    return log;
}
}  // namespace

void LevelEventLog::Note(const char* event) {
    Log().push_back({engine::Time::frameCount(), event});
}

// This is the live list, not a copy: a later Note may invalidate iterators into it.
const std::vector<LevelEventLog::Entry>& LevelEventLog::Entries() {
    return Log();
}

void LevelEventLog::Clear() {
    Log().clear();
}
