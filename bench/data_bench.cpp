// The cost of one change of the saved record, end to end (record -> JSON text -> committed,
// synced SQLite write), against its two halves: writing the JSON text alone and committing a text
// of the same size alone. Counters give the stored text's size for a record with nine challenge
// states.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ecs/World.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"

namespace {

using Zelvo::Data;
using Zelvo::DataManager;

// A player some way into the game: nine challenge levels on the menu, a few boss offers.
Data PlayedRecord() {
    Data data;
    data.level = 57;
    data.money = 1835;
    data.challengeLevelCountIndex = 4;
    data.energyData = {4, "12/23/2026 14:05:09", true};
    data.bossLevelOfferList = {10, 20, 30, 40, 50};
    for (int i = 1; i <= 9; ++i)
        data.challengeLevelStates.push_back({"ChallengeLevel" + std::to_string(i),
                                             static_cast<Zelvo::LevelStates>(i % 5), 10 + i, 30.5f + i});
    data.stickRemoveBoosterCount = 2;
    data.screwRemoveBoosterCount = 3;
    data.isStickRemoveBoosterActive = data.isScrewRemoveBoosterActive = true;
    return data;
}

// A store file in a fresh folder beside the other temporary files (same disk as the data folder).
struct BenchStore {
    std::filesystem::path dir;
    std::unique_ptr<engine::SettingsStore> store;
    explicit BenchStore(bool onDisk) {
        if (onDisk) {
            std::string pattern = (std::filesystem::temp_directory_path() / "screw-bench-XXXXXX").string();
            dir = mkdtemp(pattern.data());
            store = std::make_unique<engine::SettingsStore>(dir / engine::SettingsStore::kFileName);
        } else {
            store = std::make_unique<engine::SettingsStore>(":memory:");
        }
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

void EarnMoney(benchmark::State& state, bool onDisk) {
    BenchStore bench(onDisk);
    engine::ecs::World world("Bench World");
    Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world);
    auto& hub = Zelvo::Ecs::EventSystem::EventHubWorldMapping::GetEventHub(world);
    {
        DataManager seed(world, *bench.store);
        seed.GameData = PlayedRecord();
        seed.Save();
    }
    DataManager manager(world, *bench.store);
    for (auto _ : state) {
        manager.EarnMoney(1);
        hub.DispatchEvents();  // the frame ends: the event is seen and dropped
        hub.DispatchEvents();
    }
    state.counters["stored_bytes"] =
        static_cast<double>(bench.store->GetString(DataManager::kSaveKey)->size());
    state.counters["challenge_states"] = static_cast<double>(manager.GameData.challengeLevelStates.size());
    Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(world);
}

void BM_EarnMoney_SyncedFile(benchmark::State& state) {
    EarnMoney(state, true);
}
void BM_EarnMoney_MemoryStore(benchmark::State& state) {
    EarnMoney(state, false);
}

void BM_RecordToText(benchmark::State& state) {
    const Data data = PlayedRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = DataManager::ToText(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["stored_bytes"] = static_cast<double>(bytes);
}

void BM_TextFromStoreToRecord(benchmark::State& state) {
    const std::string text = DataManager::ToText(PlayedRecord());
    for (auto _ : state) {
        Data data = DataManager::FromText(text);
        benchmark::DoNotOptimize(data);
    }
}

void BM_CommitText_SyncedFile(benchmark::State& state) {
    BenchStore bench(true);
    // Two texts in turn: SQLite skips rewriting a value that has not changed.
    Data other = PlayedRecord();
    other.money += 1;
    const std::string texts[2] = {DataManager::ToText(PlayedRecord()), DataManager::ToText(other)};
    size_t i = 0;
    for (auto _ : state) bench.store->SetString(DataManager::kSaveKey, texts[i++ & 1]);
    state.counters["stored_bytes"] = static_cast<double>(texts[0].size());
}

}  // namespace

BENCHMARK(BM_EarnMoney_SyncedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitText_SyncedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EarnMoney_MemoryStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordToText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFromStoreToRecord)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
