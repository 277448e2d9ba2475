#pragma once
// The engine log: levelled lines to the console (spdlog) and to any sinks added at run time
// (tests capture lines this way; the debug panel may show them).

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Lines below this level are dropped everywhere.
    static void SetLevel(LogLevel level);
    static LogLevel level();
    static bool Enabled(LogLevel l) { return l >= level() && l != LogLevel::Off; }
    // The console sink; on by default.
    static void SetConsole(bool enabled);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Captures log lines while alive (tests).
class ScopedLogCapture {
  public:
    explicit ScopedLogCapture(LogLevel minimum = LogLevel::Warning);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    const std::string& text() const { return _text; }
    int lines() const { return _lines; }

  private:
    int _id;
    std::string _text;
    int _lines = 0;
};

}  // namespace engine
