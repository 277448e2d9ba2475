#pragma once
// The game's own main scene, prefabs and tuning over a small fixture catalogue (tests/game/ui/content):
// level 1 a plain board, level 2 and level 4 a board with two locked holes (level 2 is one of the
// levels that take locks off), level 3 three stages. Taps are given in board units.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ecs/EngineRef.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "tests/support/GameHarness.h"

namespace hud_test {

namespace fs = std::filesystem;

// The shipped content with the fixture catalogue in place of the level set; once per process.
inline std::string FixtureContent() {
    static const std::string root = [] {
        const fs::path source(SCREW_SOURCE_DIR);
        const fs::path copy =
            fs::temp_directory_path() / ("screw_hud_" + std::to_string(::getpid())) / "content";
        fs::remove_all(copy);
        fs::create_directories(copy / "scenes");
        for (const char* part : {"prefabs", "fonts", "scenes/levels"})
            fs::copy(source / "content" / part, copy / part, fs::copy_options::recursive);
        for (const char* file : {"setting.json", "prefab_holder.json", "theme_database.json"})
            fs::copy_file(source / "content" / file, copy / file);
        for (const auto& scene : fs::directory_iterator(source / "content/scenes"))
            if (scene.is_regular_file() && scene.path().extension() == ".json")
                fs::copy_file(scene.path(), copy / "scenes" / scene.path().filename());
        fs::copy(source / "tests/game/ui/content", copy,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return copy.string();
    }();
    return root;
}

class HudGame : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dataDir = fs::temp_directory_path() / ("screw_hud_data_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dataDir);
        test_support::ResetGameProcess(dataDir, false);
    }
    void TearDown() override {
        harness.reset();
        fs::remove_all(dataDir);
    }

    // Starts the main scene on `level` with this much energy and gold, and lets the board load.
    void Play(int level, int energy = 5, int money = 0, bool boostersIntroduced = true) {
        Zelvo::Data record;
        record.level = level;
        record.money = money;
        record.energyData.currentEnergy = energy;
        // Introduced already: no pop-up over the board.
        record.isScrewRemoveBoosterActive = boostersIntroduced;
        record.isStickRemoveBoosterActive = boostersIntroduced;
        record.energyData.saved = true;
        record.energyData.lastEnergyTime = "01/01/2030 00:00:00";  // ahead of any test's clock: nothing due
        {
            engine::SettingsStore store(dataDir / "settings.db");
            store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(record));
        }
        harness = std::make_unique<test_support::GameHarness>(FixtureContent(), 24.0f);
        harness->scenes->LoadScene("main");
        Frames(4);
    }
    void Frames(int n) { harness->Frames(n); }

    void Tap(engine::Vector2 boardPoint) {
        const engine::Vector3 s =
            engine::render::Camera::main()->WorldToScreenPoint({boardPoint.x, boardPoint.y, 0});
        harness->input.press = engine::Vector2{s.x, s.y};
        Frames(1);
    }
    // A tap on an empty spot of the board starts the level.
    void StartLevel() {
        Tap({0, -2.0f});
        Frames(3);
    }

    engine::ecs::World& world() { return harness->world(); }
    Zelvo::DataManager& data() { return Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(world()); }
    template <class T>
    int Count() {
        Zelvo::Ecs::Query<T> q(world());
        return Zelvo::Ecs::QueryExtensions::GetLengthSlow(q);
    }
    template <class E>
    void Send(E e = {}) {
        Zelvo::Ecs::EventSystem::SendEvent(world(), e);
    }
    engine::GameObject* Object(const std::string& path) {
        for (size_t i = 0; i < harness->scenes->sceneCount(); ++i)
            if (engine::GameObject* o = harness->scenes->GetSceneAt(i)->Find(path)) return o;
        return nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Object(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    template <class T>
    engine::ecs::Entity EntityOf(const std::string& path) {
        engine::GameObject* o = Object(path);
        engine::ecs::Entity found;
        if (!o) return found;
        Zelvo::Ecs::Query<T, engine::ecs::EngineRef<engine::Transform>> q(world());
        q.ForEach([&](engine::ecs::Entity e, T&, engine::ecs::EngineRef<engine::Transform>& t) {
            if (t->gameObject() == o) found = e;
        });
        return found;
    }

    fs::path dataDir;
    std::unique_ptr<test_support::GameHarness> harness;
};

}  // namespace hud_test
