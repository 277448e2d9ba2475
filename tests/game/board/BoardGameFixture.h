#pragma once
// The game's main scene with its installer, run frame by frame over a small catalogue of fixture
// boards (tests/game/board/content) built from the game's own prefabs, with the physics stepped
// by the loop as in the game. Taps are given in board units.

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/GameHarness.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ecs/EngineRef.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/tween/TweenPlugin.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/core/GameComponents.h"
#include "game/core/GameContent.h"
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
        InstallSprites();
        RegisterGameComponents(registry);
        engine::physics::RegisterComponents(registry);

        physics = std::make_unique<engine::physics::Physics2D>();
        physics->SetCollisionMatrix(BoardPhysicsSettings::Matrix());
        scenes = std::make_unique<engine::SceneManager>((root / "content").string(), &registry);
        scenes->SetBuildOrder({"main"});
        engine::ApplicationOptions options;
        options.fixedFrameTime = kFrame;
        app = std::make_unique<engine::Application>(*scenes, options);
        app->SetEventSource(&input);
        app->SetPhysics(physics.get());
    }
    void TearDown() override {
        app.reset();
        scenes->Clear();
        scenes.reset();
        physics.reset();
        engine::ecs::World::ClearWorldPlugins();
        engine::SettingsStore::CloseShared();
        engine::DataFolder::Reset();
        engine::Input::Reset();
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

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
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
        input.press = engine::Vector2{s.x, s.y};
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
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::physics::Physics2D> physics;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Application> app;
    TapSource input;

  private:
    static void InstallSprites() {
        static std::unique_ptr<engine::render::SpriteFactory> factory;
        if (factory) return;
        // Coarse textures: the tests look at placement, not pixels.
        factory = std::make_unique<engine::render::SpriteFactory>(24.0f);
        engine::render::SpriteLibrary::InstallStandard(*factory);
    }
};

}  // namespace board_test
