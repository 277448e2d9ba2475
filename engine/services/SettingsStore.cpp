/*
 * Wraps one SQLite connection and four statements that are prepared once in the constructor and
 * reused by every call. Each operation binds its text, steps the statement and lets a guard reset
 * it; SQLite failures become SettingsStoreError. Shared adds recovery on top: it tries the file,
 * then a fresh file, then memory. The connection is opened without SQLite's own mutex, so calls on
 * one store must not overlap across threads.
 */
#include "engine/services/SettingsStore.h"

#include <chrono>
#include <memory>
#include <system_error>

#include <sqlite3.h>
#include "engine/core/Log.h"

#include "engine/services/DataFolder.h"

namespace engine {

namespace {

// Resets a statement when the call that used it ends, whichever way it ends.
struct StatementUse {
    sqlite3_stmt* stmt;
    // An unreset SELECT would keep its read transaction open, and the next use needs a statement
    // that is reset before binding.
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void Bind(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the
    // call. The explicit length means no terminator is searched for.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::unique_ptr<SettingsStore>& SharedSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : _file(file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which carries the message and has to be
        // closed; a null one means it could not be allocated.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw SettingsStoreError("settings store " + file.string() + ": " + message);
    }
    try {
        // Set first, so the statements below wait up to two seconds for a lock held by another
        // connection.
        sqlite3_busy_timeout(_db, 2000);
        // journal_mode answers with a row; sqlite3_exec ignores it.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        auto prepare = [this](const char* sql, sqlite3_stmt** out) {
            if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
                Fail(std::string("prepare ") + sql);
        };
        prepare("SELECT value FROM settings WHERE key = ?1", &_get);
        prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                &_set);
        prepare("DELETE FROM settings WHERE key = ?1", &_delete);
        // Comparing a leading substring treats % and _ in the prefix as plain characters, unlike
        // LIKE. An empty prefix compares '' with '' and so lists every key.
        prepare("SELECT key FROM settings WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", &_keys);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handles are released here.
        Close();
        throw;
    }
}

SettingsStore::~SettingsStore() {
    Close();
}

void SettingsStore::Close() {
    for (sqlite3_stmt** s : {&_get, &_set, &_delete, &_keys}) {
        // Statements go before the connection, because sqlite3_close refuses while any remain.
        // Finalizing null does nothing, so this also works after a partly finished constructor.
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

void SettingsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw SettingsStoreError("settings store " + _file.string() + ": " + sql + ": " + message);
    }
}

void SettingsStore::Fail(const std::string& what) const {
    // The message is read before unwinding resets the caller's statement.
    throw SettingsStoreError("settings store " + _file.string() + ": " + what + ": " + sqlite3_errmsg(_db));
}

std::optional<std::string> SettingsStore::GetString(const std::string& key) const {
    StatementUse use{_get};
    Bind(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("read " + key);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
    // The byte count is asked for after the text, as SQLite advises, and keeps any embedded zero
    // bytes.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(_get, 0)));
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // One statement outside an explicit transaction is its own transaction: committed (and, with
    // synchronous=FULL, synced) when step returns.
    StatementUse use{_set};
    Bind(_set, 1, key);
    Bind(_set, 2, value);
    if (sqlite3_step(_set) != SQLITE_DONE) Fail("write " + key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    StatementUse use{_delete};
    Bind(_delete, 1, key);
    // Deleting a key that is absent also ends in SQLITE_DONE and is not an error.
    if (sqlite3_step(_delete) != SQLITE_DONE) Fail("delete " + key);
}

std::vector<std::string> SettingsStore::Keys(const std::string& prefix) const {
    StatementUse use{_keys};
    Bind(_keys, 1, prefix);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(_keys)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(_keys, 0)));
    if (rc != SQLITE_DONE) Fail("list keys");
    return keys;
}

SettingsStore& SettingsStore::Shared() {
    auto& slot = SharedSlot();
    if (slot) return *slot;
    const std::filesystem::path file = DataFolder::Get() / kFileName;
    try {
        // If the constructor throws, the slot stays empty and control falls through to the
        // recovery below.
        slot = std::make_unique<SettingsStore>(file);
        return *slot;
    } catch (const SettingsStoreError& e) {
        engine::Log::Error("{}; keeping the file aside and starting a new store", e.what());
    }
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::error_code ec;
    // The log and shared-memory files move along with the database, so the new store does not meet
    // the old one's log. With stamp 1700000000 the log becomes settings.db.corrupt.1700000000-wal,
    // which still pairs with its database's new name.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, file.string() + ".corrupt." + std::to_string(stamp) + suffix, ec);
    }
    try {
        slot = std::make_unique<SettingsStore>(file);
    } catch (const SettingsStoreError& e) {
        engine::Log::Error("{}; saved data will last only until the game closes", e.what());
        slot = std::make_unique<SettingsStore>(":memory:");
    }
    return *slot;
}

void SettingsStore::CloseShared() {
    SharedSlot().reset();
}

}  // namespace engine
