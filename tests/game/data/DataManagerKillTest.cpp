// A process killed at any moment of a save leaves a whole record: the old one or the new one.

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <random>
#include <thread>

#include "tests/game/data/DataManagerFixture.h"

using Zelvo::Data;
using Zelvo::DataManager;

TEST(DataManagerDurability, AKillDuringEarnMoneyLeavesARecordThatWasWritten) {
    TempFolder dir;
    const auto file = dir.path / "s.db";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> killAfterMicros(0, 25000);
    int lastMoney = 0;
    int roundsWithWrites = 0;
    constexpr int kRounds = 60;

    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Own connection and world; earn until killed.
            engine::SettingsStore store(file);
            engine::ecs::World world("Child World");
            Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world);
            DataManager manager(world, store);
            auto& hub = Zelvo::Ecs::EventSystem::EventHubWorldMapping::GetEventHub(world);
            for (;;) {
                manager.EarnMoney(1);
                hub.DispatchEvents();
                hub.DispatchEvents();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::SettingsStore store(file);
        const std::optional<std::string> text = store.GetString("Save");
        if (!text) {
            EXPECT_EQ(lastMoney, 0) << "round " << round << ": a stored record vanished";
            continue;
        }
        Data read;
        ASSERT_NO_THROW(read = DataManager::FromText(*text)) << "round " << round << ": " << *text;
        Data written;  // what the child wrote: a new record with money raised one at a time
        written.money = read.money;
        EXPECT_EQ(*text, DataManager::ToText(written)) << "round " << round;
        EXPECT_GE(read.money, lastMoney) << "round " << round << ": an older record came back";
        roundsWithWrites += read.money > lastMoney;
        lastMoney = read.money;
    }
    RecordProperty("money", lastMoney);
    RecordProperty("roundsWithWrites", roundsWithWrites);
    EXPECT_GE(roundsWithWrites, kRounds / 4);  // most kills land after some writes
}
