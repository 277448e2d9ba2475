#include "engine/services/AnalyticsClients.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
}

AnalyticsEventLog& AnalyticsEventLog::Shared() {
    static AnalyticsEventLog log;
    return log;
}

std::filesystem::path AnalyticsEventLog::file() const {
    return _file.empty() ? DataFolder::Get() / kFileName : _file;
}

void AnalyticsEventLog::Append(const std::string& jsonLine) {
    const std::filesystem::path path = file();
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + jsonLine.size() + 1 > _maxBytes) {
        std::filesystem::path older = path;
        older += ".1";
        std::filesystem::rename(path, older, error);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << jsonLine << '\n';
    out.flush();
    if (!out && !_reportedFailure) {
        _reportedFailure = true;
        Log::Warning("analytics: cannot write the event log {}", path.string());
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

void GameAnalyticsClient::LevelLine(const char* what, int level, const std::string& levelName) {
    Json line{{"service", "game"}, {"call", what}, {"level", level}, {"levelName", levelName}};
    _log.Append(line.dump());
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

void GameAnalyticsClient::NewEvent(const std::string& eventName, int level,
                                   const std::optional<AnalyticsParameters>& parameters) {
    Json line{{"service", "game"}, {"call", "event"}, {"event", eventName}, {"level", level}};
    if (parameters) {
        Json values = Json::object();
        for (const auto& entry : parameters->values()) {
            const std::string& name = entry.first;
            std::visit([&](const auto& v) { values[name] = v; }, entry.second);
        }
        line["parameters"] = std::move(values);
    }
    _log.Append(line.dump());
}

void AppEventsClient::LogEvent(const std::string& eventName) {
    Json line{{"service", "app"}, {"call", "event"}, {"event", eventName}};
    _log.Append(line.dump());
}

}  // namespace engine
