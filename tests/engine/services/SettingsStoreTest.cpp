/*
 * Checks that SettingsStore keeps values across a close and reopen, and that the shared store
 * recovers when its file holds something else. Scopes matter here: each inner block closes its
 * store or stream before the next step opens the same file.
 */
#include "engine/services/SettingsStore.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/services/DataFolder.h"
#include "tests/engine/services/TempFolder.h"

using engine::SettingsStore;

TEST(SettingsStore, ValuesSurviveReopeningAndKeysAreStoredLiterally) {
    TempFolder dir;
    const auto file = dir.path / "s.db";
    // Pasted into an SQL statement, this key would end the string literal and start a second
    // statement. It must come back as an ordinary key.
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
    // The second write to the same key replaced the first.
    EXPECT_EQ(store.GetString("Save"), "{\"level\":2}");
    EXPECT_EQ(store.GetString(odd), "it's \"quoted\"\n");
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.Keys("Sa"), std::vector<std::string>{"Save"});
    store.DeleteKey("Save");
    EXPECT_FALSE(store.HasKey("Save"));
    EXPECT_EQ(store.Keys().size(), 2u);
}

TEST(SettingsStore, SharedStoreMovesAFileThatIsNotAStoreAsideAndStartsAgain) {
    TempFolder dir;
    engine::DataFolder::Set(dir.path / "data");
    std::filesystem::create_directories(dir.path / "data");
    {
        std::ofstream junk(dir.path / "data" / SettingsStore::kFileName, std::ios::binary);
        // 4096 bytes of 'j' stand in for a damaged file.
        junk << std::string(4096, 'j');
    }
    SettingsStore& store = SettingsStore::Shared();
    store.SetString("Save", "new");
    EXPECT_EQ(store.GetString("Save"), "new");

    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path / "data"))
        keptAside += entry.path().filename().string().find(".corrupt.") != std::string::npos;
    // Exactly one renamed file must remain, so the old contents are kept rather than deleted.
    EXPECT_EQ(keptAside, 1);

    // After closing, the value must come back through a newly requested shared store. The second
    // close comes before the data folder is reset and the temp folder is removed.
    SettingsStore::CloseShared();
    EXPECT_EQ(SettingsStore::Shared().GetString("Save"), "new");
    SettingsStore::CloseShared();
    engine::DataFolder::Reset();
}
