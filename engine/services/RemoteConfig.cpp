/*
 * Loads a JSON object of settings and answers typed reads from it, falling back to the caller's
 * default when a key is absent or holds the wrong kind. Text that cannot be used leaves the value
 * object empty, so readers need no separate error path. The process-wide instance sits in one
 * function-local slot that the first Shared() call fills and that ResetShared() and SetShared()
 * empty or replace. A file path set once the slot is full changes nothing until the slot is reset.
 */
#include "engine/services/RemoteConfig.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

#include "engine/services/DataFolder.h"

namespace engine {

namespace {
std::unique_ptr<RemoteConfig>& SharedSlot() {
    static std::unique_ptr<RemoteConfig> config;
    return config;
}
}  // namespace

RemoteConfig RemoteConfig::FromText(const std::string& text, std::string source) {
    RemoteConfig config;
    config._source = std::move(source);
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // to test.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Warning("remote config {}: not valid JSON; using the defaults", config._source);
    } else if (!parsed.is_object()) {
        engine::Log::Warning("remote config {}: expected an object of keys and values; using the defaults",
                             config._source);
    } else {
        config._values = std::move(parsed);
    }
    return config;
}

RemoteConfig RemoteConfig::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        RemoteConfig none;
        none._source = file.string();
        return none;
    }
    try {
        return FromText(ReadTextFile(file, kSettingsFileLimit), file.string());
    } catch (const TextFileError& e) {
        engine::Log::Warning("remote config {}; using the defaults", e.what());
    }
    RemoteConfig none;
    none._source = file.string();
    return none;
}

const nlohmann::json* RemoteConfig::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (!v) return defaultValue;
    // A float such as 3.0 is not an integer here and gets the default. Unsigned and signed values
    // are range-checked apart: 3000000000 is held unsigned, exceeds 2147483647 and is refused,
    // while -5 takes the signed check and passes.
    if (v->is_number_integer()) {
        const bool fits = v->is_number_unsigned()
                              ? v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    v->get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(v->get<int64_t>());
    }
    engine::Log::Warning("remote config {}: {}: expected a 32-bit integer, got {}; using {}", _source, key,
                         v->dump(), defaultValue);
    return defaultValue;
}

std::string RemoteConfig::Get(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (!v) return defaultValue;
    if (v->is_string()) return v->get<std::string>();
    engine::Log::Warning("remote config {}: {}: expected a text, got {}; using \"{}\"", _source, key,
                         v->dump(), defaultValue);
    return defaultValue;
}

const RemoteConfig& RemoteConfig::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        const std::filesystem::path file = s_file.empty() ? DataFolder::Get() / kFileName : s_file;
        std::error_code ec;
        // FromFile treats a missing file as normal and stays silent, so a path the host named is
        // checked here.
        if (!s_file.empty() && !std::filesystem::exists(file, ec))
            engine::Log::Warning("remote config {}: no such file; using the defaults", file.string());
        slot = std::make_unique<RemoteConfig>(FromFile(file));
    }
    return *slot;
}

void RemoteConfig::ResetShared() {
    SharedSlot().reset();
}

void RemoteConfig::SetShared(RemoteConfig config) {
    // The previous object is destroyed, so a reference taken from Shared() earlier must not be
    // used afterwards.
    SharedSlot() = std::make_unique<RemoteConfig>(std::move(config));
}

}  // namespace engine
