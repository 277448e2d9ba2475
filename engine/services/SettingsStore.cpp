/*
 * Keeps text values by key in an SQLite table and holds changes in memory while the file refuses
 * them. A set or delete first lands in the pending map, then Retry() connects if there is no
 * connection and flushes the map in key order. Reads also retry first, then combine the pending
 * map with what the table says, so callers see their own latest change. The connection, its four
 * prepared statements and the map are shared by these calls, and the statements exist exactly
 * while the connection is open.
 */
#include "engine/services/SettingsStore.h"

#include <algorithm>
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
    ~StatementUse() {
        sqlite3_reset(stmt);
        // A reset alone keeps the old bindings, so they are cleared separately before the
        // statement serves another call.
        sqlite3_clear_bindings(stmt);
    }
};

void Bind(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
    // statement runs. Parameter indexes start at 1.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// What SQLite itself calls a file that is not a store, or a damaged one. Busy, locked, I/O and
// full-disk errors are not among them: those pass and the file must be kept as it is.
bool MeansNotAStore(int rc) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::unique_ptr<SettingsStore>& SharedSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : _file(file) {
    // The destructor does not run when a constructor throws; Connect has already closed everything
    // by the time it returns an error.
    if (std::optional<SettingsStoreError> error = Connect(kOpenBusyMilliseconds)) throw *error;
}

// Leaves the connection null, so the next Retry() is what first tries to open the file.
SettingsStore::SettingsStore(const std::filesystem::path& file, Waiting) : _file(file) {}

SettingsStore::~SettingsStore() {
    // Last attempt to write what waits, made while the handles still exist.
    Retry();
    Close();
}

// Returns the error instead of throwing, so Retry() can carry on without the file. NOMUTEX drops
// SQLite's own locking: two threads must not use this connection at once.
std::optional<SettingsStoreError> SettingsStore::Connect(int busyMilliseconds) const {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(_file.string().c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which must be closed. The message belongs
        // to that handle, so it is copied first.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        Close();
        return SettingsStoreError("settings store " + _file.string() + ": " + message, MeansNotAStore(rc));
    }
    try {
        sqlite3_busy_timeout(_db, busyMilliseconds);
        // journal_mode answers with a row; sqlite3_exec ignores it.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        {
            sqlite3_stmt* check = nullptr;
            int checkRc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
            if (checkRc == SQLITE_OK) checkRc = sqlite3_step(check);
            // Copied before finalize, which frees the column text. A sound file answers with the
            // single row "ok".
            const std::string verdict = checkRc == SQLITE_ROW && sqlite3_column_text(check, 0)
                                            ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                            : "";
            sqlite3_finalize(check);
            if (checkRc != SQLITE_ROW) Fail("quick check", checkRc);
            if (verdict != "ok")
                throw SettingsStoreError(
                    "settings store " + _file.string() + ": fails its quick check: " + verdict, true);
        }
        // Must precede the prepares below, which fail when the table does not exist.
        Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        auto prepare = [this](const char* sql, sqlite3_stmt** out) {
            const int prepareRc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
            if (prepareRc != SQLITE_OK) Fail(std::string("prepare ") + sql, prepareRc);
        };
        prepare("SELECT value FROM settings WHERE key = ?1", &_get);
        prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                &_set);
        prepare("DELETE FROM settings WHERE key = ?1", &_delete);
        // Comparing with substr takes the prefix literally, where LIKE would treat % and _ as
        // wildcards: "a_" finds "a_x" but not "abx".
        prepare("SELECT key FROM settings WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", &_keys);
    } catch (const SettingsStoreError& e) {
        Close();
        return e;
    }
    return std::nullopt;
}

void SettingsStore::Close() const {
    // Statements go first, because sqlite3_close refuses a connection that still has some. Nulling
    // the pointers makes a second Close() harmless.
    for (sqlite3_stmt** s : {&_get, &_set, &_delete, &_keys}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

void SettingsStore::Exec(const char* sql) const {
    char* error = nullptr;
    const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw SettingsStoreError("settings store " + _file.string() + ": " + sql + ": " + message,
                                 MeansNotAStore(rc));
    }
}

void SettingsStore::Fail(const std::string& what, int rc) const {
    throw SettingsStoreError("settings store " + _file.string() + ": " + what + ": " + sqlite3_errmsg(_db),
                             MeansNotAStore(rc));
}

void SettingsStore::ReportProblem(const std::string& what) const {
    // Flush() clears the flag once everything is written, so one outage logs one error.
    if (_problemReported) return;
    _problemReported = true;
    Log::Error("{}; the saved data waits in memory and is written as soon as the store answers", what);
}

bool SettingsStore::Retry() const {
    if (!_db) {
        if (std::optional<SettingsStoreError> error = Connect(kRetryBusyMilliseconds)) {
            ReportProblem(error->what());
            return false;
        }
    }
    return Flush();
}

bool SettingsStore::Flush() const {
    // The map holds one entry per key, so two sets of a key during an outage write just the later
    // value. The first refusal stops the loop and keeps that entry and those after it.
    while (!_pending.empty()) {
        const auto it = _pending.begin();
        sqlite3_stmt* statement = it->second ? _set : _delete;
        StatementUse use{statement};
        Bind(statement, 1, it->first);
        if (it->second) Bind(statement, 2, *it->second);
        // One statement outside an explicit transaction is its own transaction: committed (and,
        // with synchronous=FULL, synced) when step returns, or not at all.
        if (sqlite3_step(statement) != SQLITE_DONE) {
            ReportProblem("settings store " + _file.string() + ": write " + it->first + ": " +
                          sqlite3_errmsg(_db));
            return false;
        }
        _pending.erase(it);
    }
    if (_problemReported) {
        _problemReported = false;
        Log::Info("settings store {}: answers again; the saved data is written", _file.string());
    }
    return true;
}

std::optional<std::string> SettingsStore::GetString(const std::string& key) const {
    Retry();
    // A pending delete is returned as nullopt, the same answer as an absent key, and a pending
    // value is readable even without a connection.
    if (const auto it = _pending.find(key); it != _pending.end()) return it->second;
    if (!_db) throw SettingsStoreError("settings store " + _file.string() + ": cannot be read now");
    StatementUse use{_get};
    Bind(_get, 1, key);
    const int rc = sqlite3_step(_get);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("read " + key, rc);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(_get, 0)));
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // Stored before the file is tried, so a failed write leaves the value queued.
    _pending[key] = value;
    Retry();
}

void SettingsStore::DeleteKey(const std::string& key) {
    _pending[key] = std::nullopt;
    Retry();
}

std::vector<std::string> SettingsStore::Keys(const std::string& prefix) const {
    Retry();
    if (!_db) throw SettingsStoreError("settings store " + _file.string() + ": cannot be read now");
    StatementUse use{_keys};
    Bind(_keys, 1, prefix);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(_keys)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(_keys, 0)));
    if (rc != SQLITE_DONE) Fail("list keys", rc);
    // Keys written but not on disk yet count as well; deleted ones do not.
    for (const auto& [key, value] : _pending) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        // The binary search relies on SQLite's default text order and std::string both comparing
        // bytes. With a and c on disk, b waiting and c waiting for deletion, the result is a, b.
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        const bool listed = at != keys.end() && *at == key;
        if (value && !listed) keys.insert(at, key);
        if (!value && listed) keys.erase(at);
    }
    return keys;
}

SettingsStore& SettingsStore::Shared() {
    auto& slot = SharedSlot();
    if (slot) return *slot;
    const std::filesystem::path file = DataFolder::Get() / kFileName;
    try {
        slot = std::make_unique<SettingsStore>(file);
        return *slot;
    } catch (const SettingsStoreError& e) {
        // The slot is still empty here, since the constructor threw before the assignment.
        if (!e.notAStore()) {
            // Busy, an I/O error, a full disk: the file is the player's progress; leave it be.
            slot.reset(new SettingsStore(file, Waiting{}));
            slot->ReportProblem(e.what());
            return *slot;
        }
        engine::Log::Error("{}; keeping the file aside and starting a new store", e.what());
    }
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::error_code ec;
    // The log and shared-memory files belong to the old database and move with it, so the new one
    // does not start beside them. With stamp 100 the log becomes settings.db.corrupt.100-wal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, file.string() + ".corrupt." + std::to_string(stamp) + suffix, ec);
    }
    try {
        slot = std::make_unique<SettingsStore>(file);
    } catch (const SettingsStoreError& e) {
        // Whatever the second failure is, the caller still gets a store, one that queues writes.
        slot.reset(new SettingsStore(file, Waiting{}));
        slot->ReportProblem(e.what());
    }
    return *slot;
}

void SettingsStore::CloseShared() {
    // Destroying the store flushes and closes it; references from Shared() end here.
    SharedSlot().reset();
}

}  // namespace engine
