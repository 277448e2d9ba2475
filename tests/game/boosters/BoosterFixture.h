#pragma once
// The game's own content and main scene, with its installer, over a small catalogue whose level 5
// is the one-board-per-booster level (levels 1 to 4 are the single plank): a GameHarness started
// on a saved record the test writes first. Board points are in world units.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/ecs/EngineRef.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelEventLog.h"
#include "tests/support/GameHarness.h"

namespace booster_test {

namespace fs = std::filesystem;

class BoosterGame : public ::testing::Test {
  protected:
    static constexpr float kFrame = test_support::GameHarness::kFrame;

    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("screw_boosters_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path source(SCREW_SOURCE_DIR);
        fs::copy(source / "content", root / "content", fs::copy_options::recursive);
        fs::copy_file(source / "tests/game/boosters/content/level_database.json",
                      root / "content/level_database.json", fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        harness.reset();
        fs::remove_all(root);
    }

    // Writes the saved record, starts the game on the main scene at that record's level (no road
    // map) and lets the board load and bind. `theme` names the theme saved as the player's choice.
    void Start(const Zelvo::Data& saved, const std::string& theme = "") {
        {
            engine::SettingsStore store(root / "data" / "settings.db");
            store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(saved));
            if (!theme.empty()) store.SetString("Theme", theme);
        }
        test_support::ResetGameProcess(root / "data", false);
        harness = std::make_unique<test_support::GameHarness>((root / "content").string(), 24.0f);
        harness->scenes->LoadScene("main");
        Frames(4);
    }
    static Zelvo::Data Record(int level, int money, int screwStock, int stickStock) {
        Zelvo::Data data;
        data.level = level;
        data.money = money;
        data.screwRemoveBoosterCount = screwStock;
        data.stickRemoveBoosterCount = stickStock;
        // Both introduced already: no pop-up covers the board.
        data.isScrewRemoveBoosterActive = true;
        data.isStickRemoveBoosterActive = true;
        return data;
    }

    void Frames(int n) { harness->Frames(n); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    engine::ecs::World& world() { return *engine::ecs::World::Default(); }
    Zelvo::DataManager& data() { return Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(world()); }

    // A tap at a board point: down in one frame, up in the next.
    void Tap(engine::Vector2 boardPoint) {
        const engine::Vector3 s =
            engine::render::Camera::main()->WorldToScreenPoint({boardPoint.x, boardPoint.y, 0});
        harness->input.press = engine::Vector2{s.x, s.y};
        Frames(1);
    }
    engine::GameObject* Object(const std::string& path) {
        for (size_t i = 0; i < harness->scenes->sceneCount(); ++i)
            if (engine::GameObject* o = harness->scenes->GetSceneAt(i)->Find(path)) return o;
        return nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    // The booster bar's buttons, as a player's tap on them would.
    void Press(const std::string& path) {
        engine::GameObject* o = Object(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::ui::Button>()->Click();
        Frames(1);
    }
    void PressScrewButton() { Press("Canvas/BoosterMenu/Bar/Screw"); }
    void PressStickButton() { Press("Canvas/BoosterMenu/Bar/Stick"); }

    template <class T>
    int Count() {
        Zelvo::Ecs::Query<T> q(world());
        return Zelvo::Ecs::QueryExtensions::GetLengthSlow(q);
    }
    template <class T>
    T* Singleton() {
        T* found = nullptr;
        Zelvo::Ecs::Query<T> q(world());
        q.ForEach([&](engine::ecs::Entity, T& value) { found = &value; });
        return found;
    }
    // The entity of the board object at `path` that carries T.
    template <class T>
    engine::ecs::Entity EntityOf(const std::string& path) {
        engine::GameObject* o = Object(path);
        engine::ecs::Entity found;
        Zelvo::Ecs::Query<T, engine::ecs::EngineRef<engine::Transform>> q(world());
        q.ForEach([&](engine::ecs::Entity e, T&, engine::ecs::EngineRef<engine::Transform>& t) {
            if (o && t->gameObject() == o) found = e;
        });
        return found;
    }
    // How often the event was noted in the level's event log since the game started.
    static int Noted(const std::string& event) {
        int n = 0;
        for (const LevelEventLog::Entry& e : LevelEventLog::Entries()) n += e.event == event;
        return n;
    }

    fs::path root;
    std::unique_ptr<test_support::GameHarness> harness;
};

}  // namespace booster_test
