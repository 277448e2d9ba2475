#pragma once
// The remote configuration client: integer and text values by key. Its values come from a JSON
// object of keys and values (remote-config.json in the data folder, or the file the host names
// with --remote-config), read once; with no file it holds nothing and every read answers its
// default. A file that is not a JSON object is logged and holds nothing; a value of the wrong kind
// is logged and its key answers the default.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class RemoteConfig {
  public:
    static constexpr const char* kFileName = "remote-config.json";

    RemoteConfig() = default;
    // `source` names the values in log lines (the file path).
    static RemoteConfig FromText(const std::string& text, std::string source);
    static RemoteConfig FromFile(const std::filesystem::path& file);

    int GetInt(const std::string& key, int defaultValue) const;
    std::string Get(const std::string& key, const std::string& defaultValue) const;
    bool empty() const { return _values.empty(); }

    // The host's --remote-config; empty: the data folder's file.
    static void SetFilePath(std::filesystem::path file) { s_file = std::move(file); }
    // The process's client, read on first use.
    static const RemoteConfig& Shared();
    // Forget the process's values (tests; a new host).
    static void ResetShared();
    // Replace the process's values (tests).
    static void SetShared(RemoteConfig config);

  private:
    const nlohmann::json* Find(const std::string& key) const;

    nlohmann::json _values = nlohmann::json::object();
    std::string _source;
    static inline std::filesystem::path s_file;
};

}  // namespace engine
