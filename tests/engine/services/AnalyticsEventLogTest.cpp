// The event log's lines are written by a thread of its own: they must still reach the right file,
// whole and in order, be there for any reader that asks, and outlive the log and its folder.

#include "engine/services/AnalyticsClients.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "tests/engine/services/TempFolder.h"

using engine::AnalyticsEventLog;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Numbered lines of varied length, some past the room a queued line keeps.
std::string Numbered(int n) {
    return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" +
           std::string(static_cast<size_t>(n % 7) * 150, 'x') + "\"}";
}

// Puts the data folder back as the host left it.
struct DataFolderScope {
    std::string dataDir = engine::AppPaths::dataDir();
    ~DataFolderScope() {
        engine::DataFolder::Reset();
        engine::AppPaths::SetDataDir(dataDir);
    }
};

TEST(AnalyticsEventLogWriter, TwoLogsOnOneFileKeepEveryLineWholeInTheOrderAppended) {
    TempFolder dir;
    const auto file = dir.path / "events.jsonl";
    AnalyticsEventLog a(file), b(file);
    std::vector<std::string> expected;
    // Far more lines than the queue holds, so appends also wait for room.
    for (int n = 0; n < 500; ++n) {
        expected.push_back(Numbered(n));
        (n % 3 == 0 ? b : a).Append(expected.back());
    }
    EXPECT_EQ(a.Lines(), expected);
}

TEST(AnalyticsEventLogWriter, ALineGoesToTheFolderInUseWhenItWasAppended) {
    // Through the folder set for the game, and through the host's data folder, which is switched
    // without the log being told.
    const std::function<void(const std::filesystem::path&)> switches[] = {
        [](const std::filesystem::path& folder) { engine::DataFolder::Set(folder); },
        [](const std::filesystem::path& folder) { engine::AppPaths::SetDataDir(folder.string()); },
    };
    for (const auto& use : switches) {
        DataFolderScope scope;
        engine::DataFolder::Reset();
        TempFolder first, second;
        AnalyticsEventLog log;
        use(first.path);
        std::vector<std::string> expected;
        for (int n = 0; n < 200; ++n) {
            expected.push_back(Numbered(n));
            log.Append(expected.back());
        }
        use(second.path);
        log.Append("{\"second\":true}");
        log.Flush();
        EXPECT_EQ(FileLines(first.path / AnalyticsEventLog::kFileName), expected);
        EXPECT_EQ(FileLines(second.path / AnalyticsEventLog::kFileName),
                  std::vector<std::string>{"{\"second\":true}"});
    }
}

TEST(AnalyticsEventLogWriter, TheLastLinesAreWrittenWhenTheLogGoesAndBeforeItsFolderIsLetGo) {
    TempFolder dir;
    const auto file = dir.path / "events.jsonl";
    {
        AnalyticsEventLog log(file);
        for (int n = 0; n < 200; ++n) log.Append(Numbered(n));
    }
    const std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.back(), Numbered(199));

    // A session's folder is removed as soon as the session lets it go: no line still on its way
    // may make it again.
    DataFolderScope scope;
    TempFolder session;
    const auto folder = session.path / "data";
    engine::DataFolder::Set(folder);
    AnalyticsEventLog log;
    for (int n = 0; n < 200; ++n) log.Append(Numbered(n));
    engine::DataFolder::Reset();
    EXPECT_EQ(FileLines(folder / AnalyticsEventLog::kFileName).size(), 200u);
    std::filesystem::remove_all(folder);
    AnalyticsEventLog::FlushAll();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(AnalyticsEventLogWriter, AFailedWriteIsLoggedOnceOnTheCallersThread) {
    TempFolder dir;
    const auto file = dir.path / "missing" / "events.jsonl";
    engine::ScopedLogCapture capture;
    AnalyticsEventLog log(file);
    log.Append("{\"n\":1}");
    log.Append("{\"n\":2}");
    log.Flush();
    EXPECT_EQ(capture.lines(), 1) << capture.text();
    EXPECT_NE(capture.text().find(file.string()), std::string::npos) << capture.text();
}

TEST(AnalyticsEventLogWriter, AForkedChildWritesItsOwnLinesAndTheParentGoesOn) {
    TempFolder dir;
    const auto file = dir.path / "events.jsonl";
    AnalyticsEventLog log(file);
    log.Append("{\"parent\":1}");
    const pid_t child = fork();
    if (child == 0) {
        // No writer thread here, and no destructors at _exit.
        log.Append("{\"child\":1}");
        _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    log.Append("{\"parent\":2}");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"{\"parent\":1}", "{\"child\":1}", "{\"parent\":2}"}));
}

}  // namespace
