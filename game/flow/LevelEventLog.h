#pragma once
// The level-flow events this run has sent, with their frames, for the host's report: one-frame
// events are long gone by the time the report is written.

#include <cstdint>
#include <string>
#include <vector>

class LevelEventLog {
  public:
    struct Entry {
        int64_t frame;
        std::string event;
    };
    static void Note(const char* event);
    static const std::vector<Entry>& Entries();
    static void Clear();
    // A player's run, which no report or move player reads, keeps none: nothing grows per level.
    static void SetKept(bool kept);

    LevelEventLog() = delete;
};
