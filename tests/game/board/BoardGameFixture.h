#pragma once
// The game's main scene with its installer, run frame by frame over a small catalogue of fixture
// boards (tests/game/board/content) built from the game's own prefabs, with the physics stepped
// by the loop as in the game: a GameHarness over a copy of the content. Taps are given in board units.

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/GameHarness.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ecs/EngineRef.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"

namespace board_test {

namespace fs = std::filesystem;

using test_support::TapSource;

class BoardGame : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("screw_board_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(root);
        fs::create_directories(root);
        // The fixture catalogue and boards, over the game's own prefabs and tuning.
        const fs::path source(SCREW_SOURCE_DIR);
        fs::copy(source / "tests/game/board/content", root / "content", fs::copy_options::recursive);
        fs::copy(source / "content/prefabs", root / "content/prefabs", fs::copy_options::recursive);
        fs::copy(source / "content/setting.json", root / "content/setting.json");
        fs::copy(source / "content/scenes/roadmap.json", root / "content/scenes/roadmap.json");
        fs::copy(source / "content/scenes/levels", root / "content/scenes/levels",
                 fs::copy_options::recursive);
        test_support::ResetGameProcess(root / "data", false);
        // Coarse textures: the tests look at placement, not pixels.
        harness = std::make_unique<test_support::GameHarness>((root / "content").string(), 24.0f);
        registry = &harness->registry;
        physics = harness->physics.get();
        scenes = harness->scenes.get();
        app = harness->app.get();
        input = &harness->input;
    }
    void TearDown() override {
        harness.reset();
        fs::remove_all(root);
    }

    // Starts the main scene on saved level `level` (the board, not the road map) and lets the
    // board load and bind.
    void Play(int level) {
        if (level > 1) {
            engine::ecs::World scratch;
            Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(scratch);
            Zelvo::DataManager data(scratch);
            for (int i = 1; i < level; ++i) data.LevelUp();
            Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(scratch);
        }
        scenes->LoadScene("main");
        Frames(4);
    }

    // A system error during these frames fails the test (see GameHarness).
    void Frames(int n) { harness->Frames(n); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    // Runs frames until `done` holds or `limit` frames passed; returns the frames run.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    void Tap(engine::Vector2 boardPoint) {
        const engine::Vector3 s =
            engine::render::Camera::main()->WorldToScreenPoint({boardPoint.x, boardPoint.y, 0});
        input->press = engine::Vector2{s.x, s.y};
        Frames(1);
    }

    // A tap on an empty spot starts the level; the state is Started three frames later.
    void StartLevel() {
        Tap({-1.6f, -3.0f});
        Frames(3);
    }

    engine::ecs::World& world() { return *engine::ecs::World::Default(); }
    template <class T>
    T* Singleton() {
        T* found = nullptr;
        Zelvo::Ecs::Query<T> q(world());
        q.ForEach([&](engine::ecs::Entity, T& value) { found = &value; });
        return found;
    }
    template <class T>
    int Count() {
        Zelvo::Ecs::Query<T> q(world());
        return Zelvo::Ecs::QueryExtensions::GetLengthSlow(q);
    }
    template <class E>
    void Send(E e = {}) {
        Zelvo::Ecs::EventSystem::SendEvent(world(), e);
    }
    template <class E>
    bool Seen() {
        return Zelvo::Ecs::EventSystem::HasEvent<E>(world());
    }
    LevelState State() { return Singleton<LevelStateComponent>()->levelState; }
    void SetState(LevelState s) { Singleton<LevelStateComponent>()->levelState = s; }

    // The entity of the scene object at `path` in any open scene.
    engine::GameObject* Object(const std::string& path) {
        for (size_t i = 0; i < scenes->sceneCount(); ++i)
            if (engine::GameObject* o = scenes->GetSceneAt(i)->Find(path)) return o;
        return nullptr;
    }
    template <class T>
    engine::ecs::Entity EntityOf(const std::string& path) {
        engine::GameObject* o = Object(path);
        if (!o) return {};
        engine::ecs::Entity found;
        Zelvo::Ecs::Query<T, engine::ecs::EngineRef<engine::Transform>> q(world());
        q.ForEach([&](engine::ecs::Entity e, T&, engine::ecs::EngineRef<engine::Transform>& t) {
            if (t->gameObject() == o) found = e;
        });
        return found;
    }

    fs::path root;
    std::unique_ptr<test_support::GameHarness> harness;
    // The harness's parts, by their old names.
    engine::ComponentRegistry* registry = nullptr;
    engine::physics::Physics2D* physics = nullptr;
    engine::SceneManager* scenes = nullptr;
    engine::Application* app = nullptr;
    TapSource* input = nullptr;
};

}  // namespace board_test
