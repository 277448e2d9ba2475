#pragma once
// The game's main scene run in-process, frame by frame, over a content folder: the binary's game
// session, minus the window and the command line. Tests and benchmarks share it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "framework/utilities/ZelvoCamera.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/session/GameSession.h"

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

namespace detail {
// What ResetGameProcess asked of the next harness's game session.
struct NextStart {
    std::filesystem::path dataDir;
    bool showRoadMap = true;
};
inline NextStart& PendingStart() {
    static NextStart next;
    return next;
}
}  // namespace detail

// Everything a program start resets: the saved record's folder, the routing variables and the
// records read once per process (a test may write a saved record before the game starts). The
// next GameHarness starts its session with this folder and road-map choice.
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
    engine::Input::Reset();
    ZelvoCamera::Current = nullptr;  // the last run's camera went with its scene
    detail::PendingStart() = {dataDir, showRoadMap};
}

// A game session with the main scene's loop, driven frame by frame. An error a system throws
// makes the next Frames() throw with the system's name and the message, unless the test said it
// expects errors (expectSystemErrors) and looks at systemErrors() itself.
class GameHarness {
  public:
    static constexpr float kFrame = 1.0f / 60;

    // `spritePixelsPerUnit` > 0 installs generated sprites of that resolution for the session.
    explicit GameHarness(const std::string& contentRoot, float spritePixelsPerUnit = 0)
        : session(std::make_unique<GameSession>(StartOptions(contentRoot, spritePixelsPerUnit))),
          registry(session->registry()),
          physics(session->physics()) {
        scenes = std::make_unique<engine::SceneManager>(contentRoot, &registry);
        scenes->SetBuildOrder({"main"});
        engine::ApplicationOptions options;
        options.fixedFrameTime = kFrame;
        app = std::make_unique<engine::Application>(*scenes, options);
        app->SetEventSource(&input);
        session->Attach(*app);
    }
    ~GameHarness() {
        session->Detach(*app);
        app.reset();
        scenes->Clear();
        scenes.reset();
        const bool unseen = session->systemErrors().size() > reportedErrors_ && !expectSystemErrors;
        if (unseen) {
            // Errors after the last Frames(): nothing else will look, so the program stops here.
            std::fprintf(stderr, "unexpected %s\n", session->systemErrors().Describe().c_str());
            std::abort();
        }
        session.reset();
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->RunFrame(kFrame);
            CheckSystemErrors();
        }
    }
    engine::ecs::World& world() { return *engine::ecs::World::Default(); }

    // Throws when a system error happened since the last check and the test does not expect one.
    void CheckSystemErrors() {
        const Zelvo::Ecs::SystemErrorLog& errors = session->systemErrors();
        if (errors.size() <= reportedErrors_ || expectSystemErrors) return;
        reportedErrors_ = errors.size();
        throw std::runtime_error("unexpected " + errors.Describe());
    }
    Zelvo::Ecs::SystemErrorLog& systemErrors() { return session->systemErrors(); }
    bool expectSystemErrors = false;

    std::unique_ptr<GameSession> session;
    TapSource input;
    engine::ComponentRegistry& registry;
    std::unique_ptr<engine::physics::Physics2D>& physics;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::Application> app;

  private:
    static GameSessionOptions StartOptions(const std::string& contentRoot, float spritePixelsPerUnit) {
        GameSessionOptions start;
        start.contentDir = contentRoot;
        start.dataDir = detail::PendingStart().dataDir.string();
        start.showRoadMap = detail::PendingStart().showRoadMap;
        start.spritePixelsPerUnit = spritePixelsPerUnit;
        return start;
    }
    size_t reportedErrors_ = 0;
};

}  // namespace test_support
