#include "engine/services/AnalyticsClients.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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

// The one thread that writes the event logs' lines, taken from a ring of slots whose room is kept,
// oldest first. It sleeps until a line comes; Drain waits until the ring is empty, and a line is
// taken off the ring only once written.
class EventLogWriter {
  public:
    // The writer, started with the first log; null where lines are written by their caller (a
    // forked child, which has no writer thread, or no thread could be started).
    static EventLogWriter* Get();
    // Nothing to wait for when no writer was ever made.
    static void DrainIfAny() {
        if (s_writer) s_writer->Drain();
    }

    EventLogWriter();
    ~EventLogWriter();
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    void Push(AnalyticsEventLog& log, std::string_view line);
    void Drain() { (void)LockDrained(); }

  private:
    static constexpr size_t kSlots = 64;
    static constexpr size_t kLineRoom = 512;
    struct Slot {
        AnalyticsEventLog* log = nullptr;
        std::string line;
    };

    void Run();
    // The lock, taken once every line in the ring is written.
    std::unique_lock<std::mutex> LockDrained();
    // Owns the writer; a function's static, so it goes after the logs made later.
    static std::unique_ptr<EventLogWriter>& Owner() {
        static std::unique_ptr<EventLogWriter> owner;
        return owner;
    }
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    static inline EventLogWriter* s_writer = nullptr;
    static inline bool s_noWriter = false;

    std::mutex _mutex;
    std::condition_variable _wake;  // a line came, or the writer is to stop
    std::condition_variable _room;  // a slot was written
    Slot _slots[kSlots];
    size_t _head = 0, _count = 0;
    int _waiting = 0;  // callers waiting on _room
    bool _sleeping = false, _stop = false;
    std::thread _thread;
};

EventLogWriter* EventLogWriter::Get() {
    if (s_writer || s_noWriter) return s_writer;
    // Made on first use and gone at the process's exit, after the logs made later (the shared
    // one among them): its destructor writes what is left and joins.
    try {
        Owner() = std::make_unique<EventLogWriter>();
        s_writer = Owner().get();
        pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild);
    } catch (const std::system_error& e) {
        Owner().reset();
        s_noWriter = true;
        Log::Warning("analytics: no thread for the event log ({}); its lines are written as they come",
                     e.what());
    }
    return s_writer;
}

EventLogWriter::EventLogWriter() {
    for (Slot& slot : _slots) slot.line.reserve(kLineRoom);
    _thread = std::thread([this] { Run(); });
}

EventLogWriter::~EventLogWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
    // A line sent later, on the way out, is written by its caller.
    s_writer = nullptr;
    s_noWriter = true;
}

void EventLogWriter::Push(AnalyticsEventLog& log, std::string_view line) {
    std::unique_lock lock(_mutex);
    if (_count == kSlots) {
        // The writer is stalled: wait for it rather than drop a line or pass older ones.
        ++_waiting;
        _room.wait(lock, [this] { return _count < kSlots; });
        --_waiting;
    }
    Slot& slot = _slots[(_head + _count) % kSlots];
    slot.log = &log;
    slot.line.assign(line);
    ++_count;
    const bool wake = _sleeping;
    _sleeping = false;
    lock.unlock();
    if (wake) _wake.notify_one();
}

std::unique_lock<std::mutex> EventLogWriter::LockDrained() {
    std::unique_lock lock(_mutex);
    ++_waiting;
    _room.wait(lock, [this] { return _count == 0; });
    --_waiting;
    return lock;
}

void EventLogWriter::Run() {
    // Idle priority: sharing a core with the frame, it runs when the frame thread waits instead of
    // taking the core from it when a line wakes it.
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    pthread_setname_np(pthread_self(), "event-log");
    std::unique_lock lock(_mutex);
    for (;;) {
        while (_count == 0 && !_stop) {
            _sleeping = true;
            _wake.wait(lock);
        }
        _sleeping = false;
        if (_count == 0) return;
        // The caller fills only free slots, so the head one is ours until it is taken off.
        Slot& slot = _slots[_head];
        lock.unlock();
        slot.log->WriteLine(slot.line);
        lock.lock();
        _head = (_head + 1) % kSlots;
        --_count;
        if (_waiting > 0) _room.notify_all();
    }
}

// A fork copies no thread but the caller's: the writer is drained and its lock held across the
// fork, and the child, which has no writer, writes its lines itself.
void EventLogWriter::BeforeFork() {
    if (s_writer) (void)s_writer->LockDrained().release();
}

void EventLogWriter::AfterForkInParent() {
    if (s_writer) s_writer->_mutex.unlock();
}

void EventLogWriter::AfterForkInChild() {
    // The copy's thread does not exist here: it is left as it is, never joined nor destroyed.
    (void)Owner().release();
    s_writer = nullptr;
    s_noWriter = true;
}

AnalyticsEventLog& AnalyticsEventLog::Shared() {
    static AnalyticsEventLog log;
    return log;
}

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path file, uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {
    _line.reserve(1024);
    EventLogWriter::Get();
}

AnalyticsEventLog::~AnalyticsEventLog() {
    // Nothing of ours may be left in the writer's ring. A failure of these last lines is not
    // logged: at the process's exit the log may be gone already.
    EventLogWriter::DrainIfAny();
    Close();
}

std::filesystem::path AnalyticsEventLog::file() const {
    return _file.empty() ? DataFolder::Get() / kFileName : _file;
}

void AnalyticsEventLog::Resolve() {
    const std::string& folder = DataFolder::chosen().native();
    if (!_path.empty() && (!_file.empty() || (folder == _keyFolder && AppPaths::dataDir() == _keyDataDir)))
        return;
    // The writer may be using the old path: the lines sent to the old folder go there first.
    EventLogWriter::DrainIfAny();
    _keyFolder = folder;
    _keyDataDir = AppPaths::dataDir();
    _path = file().string();
    _older = _path + ".1";
    ++_pathVersion;
}

void AnalyticsEventLog::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

bool AnalyticsEventLog::Open() {
    Close();
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0 && errno == ENOENT && _file.empty()) {
        // The data folder itself was removed: it is made again, as at its first use.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ec);
        _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    _fdVersion = _pathVersion;
    return _fd >= 0;
}

void AnalyticsEventLog::Prepare() {
    Resolve();
    // The file is opened here, on the caller's thread, so the writer must be idle.
    EventLogWriter::DrainIfAny();
    Open();
}

bool AnalyticsEventLog::Write(std::string_view jsonLine) {
    // The file stays open between lines; it is opened again when its path changes or when it was
    // removed under us (its lines would otherwise go nowhere).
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

void AnalyticsEventLog::WriteLine(std::string_view jsonLine) {
    bool written = Write(jsonLine);
    // A descriptor gone bad (its disk or folder replaced) gets one fresh try.
    if (!written && _fd >= 0) {
        Close();
        written = Write(jsonLine);
    }
    if (!written) _writeFailed.store(true, std::memory_order_relaxed);
}

void AnalyticsEventLog::ReportFailure() const {
    if (_reportedFailure || !_writeFailed.load(std::memory_order_relaxed)) return;
    _reportedFailure = true;
    Log::Warning("analytics: cannot write the event log {}", _path);
}

void AnalyticsEventLog::Append(std::string_view jsonLine) {
    Resolve();
    if (EventLogWriter* writer = EventLogWriter::Get())
        writer->Push(*this, jsonLine);
    else
        WriteLine(jsonLine);
    ReportFailure();
}

void AnalyticsEventLog::Flush() const {
    EventLogWriter::DrainIfAny();
    ReportFailure();
}

void AnalyticsEventLog::FlushAll() {
    EventLogWriter::DrainIfAny();
}

std::vector<std::string> AnalyticsEventLog::Lines() const {
    Flush();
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
