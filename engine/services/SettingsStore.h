#pragma once
// The key-value settings store: one SQLite file, one table of text keys and text values.
//
// Every SetString is one committed transaction in a write-ahead log with synchronous=FULL, so a
// process killed at any moment leaves either the old or the new value of a key, never a torn one,
// and a value is on disk when SetString returns. Keys and values go to SQLite only as bound
// parameters.
//
// A file SQLite says is not a database, or one that fails its quick check, is the only kind the
// shared store moves aside. Anything else (another process holding the file, an I/O error, a full
// disk) passes: the file is left exactly as it is, writes wait in memory and reach the file as
// soon as it answers again, and reads of a key the store could not read throw.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStoreError : public std::runtime_error {
  public:
    SettingsStoreError(const std::string& what, bool notAStore = false)
        : std::runtime_error(what), _notAStore(notAStore) {}
    // The file is not a store (or a damaged one); every other error may pass.
    bool notAStore() const { return _notAStore; }

  private:
    bool _notAStore;
};

class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.db";
    // How long an open waits for another process to let go of the file.
    static constexpr int kOpenBusyMilliseconds = 2000;
    // How long a later retry waits: short, it runs while the game plays.
    static constexpr int kRetryBusyMilliseconds = 100;

    // Opens or creates the store file (":memory:" for a store that lives with the process).
    // Throws SettingsStoreError when the file cannot be opened as a store.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value written but not yet on disk is returned as written. Throws SettingsStoreError when
    // the file cannot be read now.
    std::optional<std::string> GetString(const std::string& key) const;
    // Never loses the value: when the file does not take it, it waits in memory (logged once)
    // and is written by the next call that finds the file answering.
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return GetString(key).has_value(); }
    void DeleteKey(const std::string& key);
    // Keys that start with `prefix`, sorted. Throws SettingsStoreError when the file cannot be read.
    std::vector<std::string> Keys(const std::string& prefix = {}) const;

    const std::filesystem::path& file() const { return _file; }
    // True while the file is not open (another process holds it, an I/O error) or writes wait.
    bool waiting() const { return !_db || !_pending.empty(); }
    // Tries to reach the file and write what waits; true when nothing waits any more.
    bool Retry() const;

    // The store of the data folder, opened on first use. A file that is not a store is moved aside
    // (kept, never deleted) and a new one started; a file that cannot be opened for a passing
    // reason is left alone and the store waits for it. Both are logged.
    static SettingsStore& Shared();
    // Closes the shared store; the next Shared() opens the data folder's file again.
    static void CloseShared();

  private:
    struct Waiting {};
    SettingsStore(const std::filesystem::path& file, Waiting);

    // Opens the file; the error when it could not.
    std::optional<SettingsStoreError> Connect(int busyMilliseconds) const;
    void Close() const;
    void Exec(const char* sql) const;
    [[noreturn]] void Fail(const std::string& what, int rc) const;
    // Writes waiting values in order of key; false when the file still refuses.
    bool Flush() const;
    void ReportProblem(const std::string& what) const;

    std::filesystem::path _file;
    // Mutable: a read may find the file answering again and write what waits.
    mutable sqlite3* _db = nullptr;
    mutable sqlite3_stmt* _get = nullptr;
    mutable sqlite3_stmt* _set = nullptr;
    mutable sqlite3_stmt* _delete = nullptr;
    mutable sqlite3_stmt* _keys = nullptr;
    // Writes not on disk yet; nullopt deletes the key.
    mutable std::map<std::string, std::optional<std::string>> _pending;
    mutable bool _problemReported = false;
};

}  // namespace engine
