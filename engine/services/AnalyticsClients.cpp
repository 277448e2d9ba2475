#include "engine/services/AnalyticsClients.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

namespace engine {

namespace {

// One JSON object on one line, compact, written into a buffer kept between lines.
class JsonLine {
  public:
    explicit JsonLine(std::string& out) : _out(out) {
        _out.clear();
        _out += '{';
    }
    JsonLine& Text(std::string_view name, std::string_view value) {
        Name(name);
        Quoted(value);
        return *this;
    }
    JsonLine& Number(std::string_view name, int64_t value) {
        Name(name);
        char digits[24];
        const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
        _out.append(digits, static_cast<size_t>(n));
        return *this;
    }
    JsonLine& Open(std::string_view name) {
        Name(name);
        _out += '{';
        _first = true;
        return *this;
    }
    JsonLine& Close() {
        _out += '}';
        _first = false;
        return *this;
    }
    std::string_view Done() {
        _out += '}';
        return _out;
    }

  private:
    void Name(std::string_view name) {
        if (!_first) _out += ',';
        _first = false;
        Quoted(name);
        _out += ':';
    }
    void Quoted(std::string_view text) {
        _out += '"';
        for (const char c : text) {
            switch (c) {
                case '"':
                    _out += "\\\"";
                    break;
                case '\\':
                    _out += "\\\\";
                    break;
                case '\b':
                    _out += "\\b";
                    break;
                case '\f':
                    _out += "\\f";
                    break;
                case '\n':
                    _out += "\\n";
                    break;
                case '\r':
                    _out += "\\r";
                    break;
                case '\t':
                    _out += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char code[8];
                        std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                        _out += code;
                    } else {
                        _out += c;
                    }
            }
        }
        _out += '"';
    }

    std::string& _out;
    bool _first = true;
};

}  // namespace

AnalyticsEventLog& AnalyticsEventLog::Shared() {
    static AnalyticsEventLog log;
    return log;
}

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path file, uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {
    _line.reserve(1024);
}

AnalyticsEventLog::~AnalyticsEventLog() {
    Close();
}

std::filesystem::path AnalyticsEventLog::file() const {
    return _file.empty() ? DataFolder::Get() / kFileName : _file;
}

const std::string& AnalyticsEventLog::Resolve(bool again) {
    const std::string& folder = DataFolder::chosen().native();
    if (again || _path.empty() ||
        (_file.empty() && (folder != _keyFolder || AppPaths::dataDir() != _keyDataDir))) {
        _keyFolder = folder;
        _keyDataDir = AppPaths::dataDir();
        _path = file().string();
        _older = _path + ".1";
        ++_pathVersion;
    }
    return _path;
}

void AnalyticsEventLog::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

bool AnalyticsEventLog::Open() {
    Close();
    _fd = ::open(Resolve(false).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0 && errno == ENOENT)
        _fd = ::open(Resolve(true).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    _fdVersion = _pathVersion;
    return _fd >= 0;
}

void AnalyticsEventLog::Prepare() {
    Resolve(false);
    Open();
}

bool AnalyticsEventLog::Write(std::string_view jsonLine) {
    // The file stays open between lines; it is opened again when its path changes or when it was
    // removed under us (its lines would otherwise go nowhere).
    Resolve(false);
    if (_fd < 0 || _fdVersion != _pathVersion) Open();
    struct stat st {};
    if (_fd >= 0 && ::fstat(_fd, &st) == 0 && st.st_nlink == 0) {
        Open();
        if (_fd >= 0 && ::fstat(_fd, &st) != 0) st = {};
    }
    if (_fd < 0) return false;
    if (st.st_size > 0 && static_cast<uintmax_t>(st.st_size) + jsonLine.size() + 1 > _maxBytes) {
        Close();
        ::rename(_path.c_str(), _older.c_str());
        if (!Open()) return false;
    }
    char end = '\n';
    iovec parts[2] = {{const_cast<char*>(jsonLine.data()), jsonLine.size()}, {&end, 1}};
    return ::writev(_fd, parts, 2) == static_cast<ssize_t>(jsonLine.size() + 1);
}

void AnalyticsEventLog::Append(std::string_view jsonLine) {
    bool written = Write(jsonLine);
    // A descriptor gone bad (its disk or folder replaced) gets one fresh try.
    if (!written && _fd >= 0) {
        Close();
        written = Write(jsonLine);
    }
    if (!written && !_reportedFailure) {
        _reportedFailure = true;
        Log::Warning("analytics: cannot write the event log {}", _path);
    }
}

std::vector<std::string> AnalyticsEventLog::Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(file());
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

AnalyticsParameters& AnalyticsParameters::Add(std::string name, std::string value) {
    _values.emplace_back(std::move(name), std::move(value));
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Add(std::string name, int64_t value) {
    _values.emplace_back(std::move(name), value);
    return *this;
}

void GameAnalyticsClient::LevelLine(const char* what, int level, std::string_view levelName) {
    JsonLine line(_log.lineBuffer());
    line.Text("service", "game").Text("call", what).Number("level", level).Text("levelName", levelName);
    _log.Append(line.Done());
}

void GameAnalyticsClient::LevelStarted(int level, const std::string& levelName) {
    LevelLine("level_started", level, levelName);
}
void GameAnalyticsClient::LevelCompleted(int level, const std::string& levelName) {
    LevelLine("level_completed", level, levelName);
}
void GameAnalyticsClient::LevelFailed(int level, const std::string& levelName) {
    LevelLine("level_failed", level, levelName);
}

void GameAnalyticsClient::NewEvent(std::string_view eventName, int level,
                                   const std::optional<AnalyticsParameters>& parameters) {
    JsonLine line(_log.lineBuffer());
    line.Text("service", "game").Text("call", "event").Text("event", eventName).Number("level", level);
    if (parameters) {
        line.Open("parameters");
        for (const auto& [name, value] : parameters->values()) {
            if (const auto* text = std::get_if<std::string>(&value))
                line.Text(name, *text);
            else
                line.Number(name, std::get<int64_t>(value));
        }
        line.Close();
    }
    _log.Append(line.Done());
}

void GameAnalyticsClient::NewEvent(std::string_view eventName, int level, std::string_view name,
                                   int64_t value) {
    JsonLine line(_log.lineBuffer());
    line.Text("service", "game").Text("call", "event").Text("event", eventName).Number("level", level);
    line.Open("parameters").Number(name, value).Close();
    _log.Append(line.Done());
}

void AppEventsClient::LogEvent(std::string_view eventName) {
    JsonLine line(_log.lineBuffer());
    line.Text("service", "app").Text("call", "event").Text("event", eventName);
    _log.Append(line.Done());
}

}  // namespace engine
