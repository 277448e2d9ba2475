#pragma once
// The key-value settings store: one SQLite file, one table of text keys and text values.
//
// Every SetString is one committed transaction in a write-ahead log with synchronous=FULL, so a
// process killed at any moment leaves either the old or the new value of a key, never a torn one,
// and a value is on disk when SetString returns. Keys and values go to SQLite only as bound
// parameters.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.db";

    // Opens or creates the store file (":memory:" for a store that lives with the process).
    // Throws SettingsStoreError when the file cannot be opened as a store.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::optional<std::string> GetString(const std::string& key) const;
    // Throws SettingsStoreError when the write did not commit; the old value then stands.
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return GetString(key).has_value(); }
    void DeleteKey(const std::string& key);
    // Keys that start with `prefix`, sorted.
    std::vector<std::string> Keys(const std::string& prefix = {}) const;

    const std::filesystem::path& file() const { return _file; }

    // The store of the data folder, opened on first use. A file that is not a store is moved aside
    // (kept, never deleted) and a new one started; when even that fails the game goes on with a
    // store in memory. Both are logged.
    static SettingsStore& Shared();
    // Closes the shared store; the next Shared() opens the data folder's file again.
    static void CloseShared();

  private:
    void Close();
    void Exec(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _keys = nullptr;
};

}  // namespace engine
