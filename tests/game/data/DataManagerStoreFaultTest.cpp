// The store is the player's progress: a passing fault of the store (another process holding it,
// a full disk) must neither move it aside nor write a new record over it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/services/DataFolder.h"
#include "tests/engine/services/StoreHolder.h"
#include "tests/game/data/DataManagerFixture.h"

using Zelvo::Data;
using Zelvo::DataManager;

namespace {

// A data folder whose store holds a player at level 20 with 100 coins.
class StoredPlayer : public testing::Test {
  protected:
    StoredPlayer() {
        engine::SettingsStore::CloseShared();
        engine::DataFolder::Set(dir.path);
        Data player;
        player.level = 20;
        player.money = 100;
        player.energyData = {3, "03/07/2024 14:05:09", true};
        engine::SettingsStore(file()).SetString(DataManager::kSaveKey, DataManager::ToText(player));
        Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world);
    }
    ~StoredPlayer() override {
        engine::SettingsStore::CloseShared();
        engine::DataFolder::Reset();
        Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(world);
    }
    std::filesystem::path file() const { return dir.path / engine::SettingsStore::kFileName; }
    Data StoredRecord() const {
        const auto text = engine::SettingsStore(file()).GetString(DataManager::kSaveKey);
        return text ? DataManager::FromText(*text) : Data{};
    }
    int FilesKeptAside() const {
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            aside += entry.path().filename().string().find(".corrupt.") != std::string::npos;
        return aside;
    }

    TempFolder dir;
    engine::ecs::World world{"Data World"};
};

}  // namespace

TEST_F(StoredPlayer, AStoreHeldByAnotherProcessKeepsTheLevelAndGainsWhatThisLaunchEarned) {
    {
        OtherProcessHoldingTheStore other(file(), true);
        ASSERT_TRUE(other.held());
        DataManager firstScene(world);  // the shared store of the data folder, as the game opens it
        firstScene.LevelUp();
        firstScene.EarnMoney(7);
        DataManager nextScene(world);  // what this launch earned is carried to the next scene
        EXPECT_EQ(nextScene.GameData.money, 7);
        nextScene.EarnMoney(3);
    }
    // The lock is gone: the next scene finds the stored record and adds this launch's coins.
    DataManager afterwards(world);
    EXPECT_EQ(afterwards.GameData.level, 20);
    EXPECT_EQ(afterwards.GameData.money, 110);
    engine::SettingsStore::CloseShared();  // the game closes; the next launch reads the file
    EXPECT_EQ(StoredRecord().level, 20);
    EXPECT_EQ(StoredRecord().money, 110);
    EXPECT_EQ(FilesKeptAside(), 0);
}

// A file-size limit stands in for a full disk: 0 bytes refuses even the store's shared-memory
// file, 40 KB lets the first few writes through and refuses the rest.
class FullDisk : public StoredPlayer, public testing::WithParamInterface<rlim_t> {};

TEST_P(FullDisk, KeepsTheStoredRecordAndTheGameGoesOn) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
        const rlimit limit{GetParam(), GetParam()};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        DataManager scene(world);
        for (int i = 0; i < 40; ++i) scene.EarnMoney(1);
        const int earned = scene.GameData.money;
        DataManager nextScene(world);
        // The game goes on with what it earned, written or not.
        _exit(nextScene.GameData.money == earned ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Data stored = StoredRecord();
    EXPECT_EQ(stored.level, 20);
    EXPECT_GE(stored.money, 100);
    EXPECT_LE(stored.money, 140);
    EXPECT_EQ(FilesKeptAside(), 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, FullDisk, testing::Values(rlim_t{0}, rlim_t{40 << 10}));
