#pragma once
// Another process that holds a store file: BEGIN EXCLUSIVE until released.

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <filesystem>

#include <sqlite3.h>

class OtherProcessHoldingTheStore {
  public:
    // `rollbackJournal`: the other process first turns the file back to a rollback journal, in
    // which an exclusive lock keeps readers out as well as writers.
    OtherProcessHoldingTheStore(const std::filesystem::path& file, bool rollbackJournal) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            char held = 0;
            if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                (!rollbackJournal ||
                 sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK) &&
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK)
                held = 1;
            (void)!write(ready[1], &held, 1);
            char go;
            (void)!read(release[0], &go, 1);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        _release = release[1];
        char held = 0;
        _held = read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
    }
    ~OtherProcessHoldingTheStore() { Release(); }

    bool held() const { return _held; }
    void Release() {
        if (_pid <= 0) return;
        (void)!write(_release, "x", 1);
        close(_release);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }

  private:
    pid_t _pid = -1;
    int _release = -1;
    bool _held = false;
};
