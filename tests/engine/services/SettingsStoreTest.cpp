/*
 * Exercises the key-value store against real files in temporary folders: what survives a reopen,
 * what happens to a file that is no store, and how writes behave while another process holds the
 * file. Tests that use the shared store first point the data folder at their own temporary one,
 * then close the store before resetting that folder. Held-file cases fork a process whose lock
 * lasts until its holder object leaves scope.
 */
#include "engine/services/SettingsStore.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "tests/engine/services/StoreHolder.h"
#include "tests/engine/services/TempFolder.h"

using engine::SettingsStore;

TEST(SettingsStore, ValuesSurviveReopeningAndKeysAreStoredLiterally) {
    TempFolder dir;
    const auto file = dir.path / "s.db";
    // The quote and bracket would end an SQL literal if the key were pasted into a statement, so
    // reading it back shows it was kept as plain data.
    const std::string odd = "x'); DROP TABLE settings; --";
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.GetString("Save").has_value());
        store.SetString("Save", "first");
        store.SetString("Save", "{\"level\":2}");
        store.SetString(odd, "it's \"quoted\"\n");
        store.SetString("empty", "");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("Save"), "{\"level\":2}");
    EXPECT_EQ(store.GetString(odd), "it's \"quoted\"\n");
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.Keys("Sa"), std::vector<std::string>{"Save"});
    store.DeleteKey("Save");
    EXPECT_FALSE(store.HasKey("Save"));
    // Three distinct keys were stored, since the second "Save" replaced the first; deleting it
    // leaves the odd key and "empty".
    EXPECT_EQ(store.Keys().size(), 2u);
}

TEST(SettingsStore, SharedStoreMovesAFileThatIsNotAStoreAsideAndStartsAgain) {
    TempFolder dir;
    engine::DataFolder::Set(dir.path / "data");
    std::filesystem::create_directories(dir.path / "data");
    {
        std::ofstream junk(dir.path / "data" / SettingsStore::kFileName, std::ios::binary);
        junk << std::string(4096, 'j');
    }
    SettingsStore& store = SettingsStore::Shared();
    store.SetString("Save", "new");
    EXPECT_EQ(store.GetString("Save"), "new");

    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path / "data"))
        keptAside += entry.path().filename().string().find(".corrupt.") != std::string::npos;
    EXPECT_EQ(keptAside, 1);

    SettingsStore::CloseShared();
    // Closing first makes this read come from the replacement file, not from the instance that
    // wrote it.
    EXPECT_EQ(SettingsStore::Shared().GetString("Save"), "new");
    SettingsStore::CloseShared();
    engine::DataFolder::Reset();
}

TEST(SettingsStore, AWriteThatFindsTheFileHeldWaitsInMemoryAndLandsOnceTheFileAnswers) {
    TempFolder dir;
    const auto file = dir.path / "s.db";
    SettingsStore store(file);
    store.SetString("Save", "old");
    {
        // With false the journal mode is left alone, so the lock stops writers while a second
        // store can still read "old" below.
        OtherProcessHoldingTheStore other(file, false);
        ASSERT_TRUE(other.held());
        engine::ScopedLogCapture log(engine::LogLevel::Error);
        store.SetString("Save", "new");
        store.SetString("Save", "newer");
        EXPECT_EQ(log.lines(), 1) << log.text();  // one line for the whole episode
        EXPECT_TRUE(store.waiting());
        EXPECT_EQ(store.GetString("Save"), "newer");
        EXPECT_EQ(SettingsStore(file).GetString("Save"), "old");  // the file keeps the old value
    }
    // The holder's destructor has already waited for its process to exit, so the lock is gone by
    // this read.
    EXPECT_EQ(store.GetString("Save"), "newer");
    EXPECT_FALSE(store.waiting());
    EXPECT_EQ(SettingsStore(file).GetString("Save"), "newer");
}

TEST(SettingsStore, SharedStoreLeavesAFileHeldByAnotherProcessWhereItIs) {
    TempFolder dir;
    engine::DataFolder::Set(dir.path);
    const auto file = dir.path / SettingsStore::kFileName;
    // The temporary store closes at the end of this statement, before the other process changes
    // the journal mode, which needs the file to itself.
    SettingsStore(file).SetString("Save", "level 20");
    {
        OtherProcessHoldingTheStore other(file, true);
        ASSERT_TRUE(other.held());
        SettingsStore& shared = SettingsStore::Shared();
        // Readers are locked out too, and an unreadable value must raise an error, not pass for a
        // missing key.
        EXPECT_THROW(shared.GetString("Save"), engine::SettingsStoreError);
        shared.SetString("Other", "kept");
        EXPECT_EQ(shared.GetString("Other"), "kept");
    }
    EXPECT_EQ(SettingsStore::Shared().GetString("Save"), "level 20");
    EXPECT_EQ(SettingsStore::Shared().GetString("Other"), "kept");
    SettingsStore::CloseShared();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt."), std::string::npos) << entry.path();
    engine::DataFolder::Reset();
}
