#pragma once
// Stand-ins for the two analytics services' clients. Nothing leaves the device: every call is
// appended as one JSON line to the event log in the data folder. The log is capped: once it
// passes kMaxBytes it is renamed to "<name>.1" (replacing the older one) and a new one starts.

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

    // The data folder's log (resolved on every write, so a test's folder is honoured).
    static AnalyticsEventLog& Shared();
    // A log in a given file (tests); maxBytes caps it.
    explicit AnalyticsEventLog(std::filesystem::path file = {}, uintmax_t maxBytes = kMaxBytes);
    ~AnalyticsEventLog();
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    // Appends one line (a JSON object without the line end). A write that fails is logged once and
    // the game goes on. Events are sent from the frames of play: once the log's file is known, a
    // write allocates nothing.
    void Append(std::string_view jsonLine);
    std::filesystem::path file() const;
    // The lines of the current file, oldest first (tests and the debug panel).
    std::vector<std::string> Lines() const;
    // Works out the file's path and opens (creates) the file now, at a game's start, not at the
    // first event of play.
    void Prepare();
    // The clients build their next line here; its room is kept from one line to the next.
    std::string& lineBuffer() { return _line; }

  private:
    // The file's path and its older one's, worked out again only when the data folder changes.
    const std::string& Resolve(bool again);
    bool Open();
    void Close();
    bool Write(std::string_view jsonLine);

    std::filesystem::path _file;
    uintmax_t _maxBytes;
    bool _reportedFailure = false;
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
