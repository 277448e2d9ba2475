#pragma once
// The game's main scene run in-process, frame by frame, over a content folder: what the binary
// does, minus the window and the command line. Tests and benchmarks share it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Application.h"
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

namespace test_support {

// A tap in screen pixels: down in one frame, up in the next.
class TapSource : public engine::IEventSource {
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

// Everything a program start resets: the saved record's folder, the routing variables, the records
// read once per process and the framework's plugins.
inline void ResetGameProcess(const std::filesystem::path& dataDir, bool showRoadMap = true) {
    std::filesystem::create_directories(dataDir);
    engine::DataFolder::Set(dataDir);
    engine::SettingsStore::CloseShared();
    LevelData::nextLevelType = LevelType::Normal;
    LevelData::levelIndex = 0;
    LevelData::levelStateIndex = 0;
    LevelData::levelStateCount = 0;
    LevelData::showRoadMap = showRoadMap;
    GameContent::Forget();
    engine::ecs::World::ClearWorldPlugins();
    Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
    Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
    engine::Input::Reset();
}

class GameHarness {
  public:
    static constexpr float kFrame = 1.0f / 60;

    explicit GameHarness(const std::string& contentRoot) {
        RegisterGameComponents(registry);
        engine::physics::RegisterComponents(registry);
        physics = std::make_unique<engine::physics::Physics2D>();
        physics->SetCollisionMatrix(BoardPhysicsSettings::Matrix());
        scenes = std::make_unique<engine::SceneManager>(contentRoot, &registry);
        scenes->SetBuildOrder({"main"});
        engine::ApplicationOptions options;
        options.fixedFrameTime = kFrame;
        app = std::make_unique<engine::Application>(*scenes, options);
        app->SetEventSource(&input);
        app->SetPhysics(physics.get());
    }
    ~GameHarness() {
        app.reset();
        scenes->Clear();
        scenes.reset();
        physics.reset();
        engine::ecs::World::ClearWorldPlugins();
        engine::SettingsStore::CloseShared();
        engine::DataFolder::Reset();
        engine::Input::Reset();
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(kFrame);
    }
    engine::ecs::World& world() { return *engine::ecs::World::Default(); }

    TapSource input;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::physics::Physics2D> physics;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Application> app;
};

}  // namespace test_support
