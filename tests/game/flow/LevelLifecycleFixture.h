#pragma once
// The real main scene (installer, camera, a canvas) run frame by frame over a small catalogue:
// level 1 has one stage, level 2 three; a top bar of the canvas is interface.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/tween/TweenPlugin.h"
#include "game/core/GameComponents.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"

namespace test {

// A tap: down in one frame, up in the next.
class PressSource : public engine::IEventSource {
  public:
    std::optional<engine::Vector2> press;
    Events Poll(int64_t) override {
        if (released) {
            engine::Input::PointerUp(*released);
            released.reset();
        }
        if (press) {
            engine::Input::PointerDown(*press);
            released = press;
            press.reset();
        }
        return {};
    }

  private:
    std::optional<engine::Vector2> released;
};

class LevelLifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("screw_flow_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::DataFolder::Set(dataDir);
        engine::SettingsStore::CloseShared();
        LevelData::nextLevelType = LevelType::Normal;
        LevelData::levelIndex = 0;
        LevelData::levelStateIndex = 0;
        LevelData::levelStateCount = 0;
        LevelData::showRoadMap = true;
        GameContent::Forget();
        engine::ecs::World::ClearWorldPlugins();
        Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
        Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
        RegisterGameComponents(registry);
        scenes = std::make_unique<engine::SceneManager>(
            std::string(SCREW_SOURCE_DIR) + "/tests/game/flow/content", &registry);
        scenes->SetBuildOrder({"main"});
        engine::ApplicationOptions options;
        options.fixedFrameTime = 1.0f / 60;
        app = std::make_unique<engine::Application>(*scenes, options);
        app->SetEventSource(&input);
        scenes->LoadScene("main");
    }
    void TearDown() override {
        app.reset();
        scenes->Clear();
        scenes.reset();
        engine::ecs::World::ClearWorldPlugins();
        engine::SettingsStore::CloseShared();
        engine::DataFolder::Reset();
        std::filesystem::remove_all(dataDir);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0f / 60);
    }
    engine::ecs::World& world() { return *engine::ecs::World::Default(); }
    template <class T>
    T& Singleton() {
        T* found = nullptr;
        Zelvo::Ecs::Query<T> q(world());
        q.ForEach([&](engine::ecs::Entity, T& value) { found = &value; });
        if (!found) throw std::logic_error("no singleton");
        return *found;
    }
    LevelState State() { return Singleton<LevelStateComponent>().levelState; }
    int SavedLevel() {
        Zelvo::DataManager data(world());
        return data.GameData.level;
    }
    std::vector<std::string> OpenScenes() {
        std::vector<std::string> names;
        for (size_t i = 0; i < scenes->sceneCount(); ++i) names.push_back(scenes->GetSceneAt(i)->name());
        return names;
    }
    template <class E>
    void Send(E e = {}) {
        Zelvo::Ecs::EventSystem::SendEvent(world(), e);
    }

    std::filesystem::path dataDir;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Application> app;
    PressSource input;
};

}  // namespace test
