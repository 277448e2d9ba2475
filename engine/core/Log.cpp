/*
 * Filters each message by level, then passes it to the spdlog console logger and to the registered
 * sinks in the order they were added. One process-wide LogState holds the level, the logger and
 * the sinks. ScopedLogCapture is itself a sink, registered by its constructor and removed by its
 * destructor.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;  // scene parsing logs from a worker thread
    LogLevel level = LogLevel::Info;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

// A function-local static is built on first use, so logging also works during static
// initialisation of other files.
LogState& State() {
    static LogState s;
    return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        default:
            return spdlog::level::off;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The lock is held while the sinks run and is not recursive, so a sink must not write to the
    // log or add or remove sinks.
    std::lock_guard lock(s.mutex);
    if (level < s.level || level == LogLevel::Off) return;
    if (s.console) {
        if (!s.logger) {
            s.logger = spdlog::stderr_color_mt("engine");
            s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
            // Lets every level through spdlog, leaving the check against s.level as the one
            // filter.
            s.logger->set_level(spdlog::level::trace);
        }
        // The message is passed as an argument, so braces in it are not parsed as a format string.
        s.logger->log(ToSpd(level), "{}", message);
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::level() {
    return State().level;
}

void Log::SetConsole(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

ScopedLogCapture::ScopedLogCapture(LogLevel minimum) {
    // The sink holds this, so the object must stay at one address until it is removed. A message
    // containing newlines still counts as one line.
    _id = Log::AddSink([this, minimum](LogLevel l, std::string_view m) {
        if (l < minimum) return;
        _text.append(m);
        _text.push_back('\n');
        ++_lines;
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(_id);
}

}  // namespace engine
