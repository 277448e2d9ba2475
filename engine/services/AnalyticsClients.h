#pragma once
// Stand-ins for the two analytics services' clients. Nothing leaves the device: every call is
// appended as one JSON line to the event log in the data folder, written off the frame thread. The
// log is capped: once it passes kMaxBytes it is renamed to "<name>.1" (replacing the older one) and
// a new one starts.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class AnalyticsEventLog {
  public:
    static constexpr const char* kFileName = "analytics-events.jsonl";
    static constexpr uintmax_t kMaxBytes = uintmax_t{256} * 1024;

    // The data folder's log (resolved at every line, so a test's folder is honoured).
    static AnalyticsEventLog& Shared();
    // A log in a given file (tests); maxBytes caps it.
    explicit AnalyticsEventLog(std::filesystem::path file = {}, uintmax_t maxBytes = kMaxBytes);
    // Writes what is still on its way first.
    ~AnalyticsEventLog();
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    // Appends one line (a JSON object without the line end). Events are sent from the frames of
    // play and a write to flash can stall, so the line is copied into a queue and the event log's
    // own thread writes it; the lines of every log reach their files in the order appended. The
    // file is the one of the data folder at this call. Once warm, this allocates nothing. A full
    // queue makes the caller wait for room: no line is dropped. A write that fails is logged once,
    // here or at Flush on the caller's thread, and the game goes on.
    void Append(std::string_view jsonLine);
    // Waits until every line appended so far is in its file.
    void Flush() const;
    // The same for every log (none made yet: nothing to wait for).
    static void FlushAll();
    std::filesystem::path file() const;
    // The lines of the current file, oldest first (tests and the debug panel); flushes first.
    std::vector<std::string> Lines() const;
    // Works out the file's path and opens (creates) the file now, at a game's start, not at the
    // first event of play.
    void Prepare();
    // The clients build their next line here; its room is kept from one line to the next.
    std::string& lineBuffer() { return _line; }

  private:
    friend class EventLogWriter;

    // The file's path and its older one's, worked out again only when the data folder changes
    // (after the lines on their way to the old one are written).
    void Resolve();
    // The file work, on the writer's thread (or the caller's when the writer is idle or absent).
    bool Open();
    void Close();
    bool Write(std::string_view jsonLine);
    void WriteLine(std::string_view jsonLine);
    // Logs the first failed write, on the caller's thread.
    void ReportFailure() const;

    std::filesystem::path _file;
    uintmax_t _maxBytes;
    mutable bool _reportedFailure = false;
    std::atomic<bool> _writeFailed{false};
    int _fd = -1;
    // Bumped whenever the path is worked out anew; the open file belongs to _fdVersion.
    unsigned _pathVersion = 0, _fdVersion = 0;
    std::string _path, _older, _keyFolder, _keyDataDir, _line;
};

// Named values passed with a game-analytics event: text or integer.
class AnalyticsParameters {
  public:
    using Value = std::variant<std::string, int64_t>;
    AnalyticsParameters& Add(std::string name, std::string value);
    AnalyticsParameters& Add(std::string name, int64_t value);
    const std::vector<std::pair<std::string, Value>>& values() const { return _values; }

  private:
    std::vector<std::pair<std::string, Value>> _values;
};

// The game analytics service: knows levels and takes named events with the level number.
class GameAnalyticsClient {
  public:
    explicit GameAnalyticsClient(AnalyticsEventLog& log = AnalyticsEventLog::Shared()) : _log(log) {}
    void LevelStarted(int level, const std::string& levelName);
    void LevelCompleted(int level, const std::string& levelName);
    void LevelFailed(int level, const std::string& levelName);
    void NewEvent(std::string_view eventName, int level,
                  const std::optional<AnalyticsParameters>& parameters = std::nullopt);
    // An event with one integer value (allocates nothing, as the level's start sends these).
    void NewEvent(std::string_view eventName, int level, std::string_view name, int64_t value);

  private:
    void LevelLine(const char* what, int level, std::string_view levelName);
    AnalyticsEventLog& _log;
};

// The app event service: plain named events.
class AppEventsClient {
  public:
    explicit AppEventsClient(AnalyticsEventLog& log = AnalyticsEventLog::Shared()) : _log(log) {}
    void LogEvent(std::string_view eventName);

  private:
    AnalyticsEventLog& _log;
};

}  // namespace engine
