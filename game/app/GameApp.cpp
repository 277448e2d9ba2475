#include "game/app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/AppPaths.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Host.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "framework/tween/TweenPlugin.h"
#include "game/app/SampleComponents.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/board/BoardReport.h"
#include "game/core/GameComponents.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/core/TuningFile.h"
#include "game/flow/LevelComponents.h"
#ifdef SCREW_AUTOPLAY
#include "tools/autoplay/AutoPlayer.h"
#endif

namespace {

// Process start: the framework's static registries, before the first scene.
void StartFramework() {
    engine::ecs::World::ClearWorldPlugins();
    Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
    Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
    Zelvo::Ecs::EventSystem::EventHubWorldMapping::ClearWorldMapping();
    Zelvo::Ecs::ZelvoInject::Clear();
}

// Answers of the phone-service stand-ins (store review, ads) reach the game between frames.
class ServiceAnswers : public engine::IFrameHook {
  public:
    void OnCleanup(float) override { engine::MainThreadQueue::Shared().Drain(); }
};

// Headless runs draw a frame only when a screenshot asks for it: nobody looks at the others.
class OnDemandRenderer : public engine::IFrameRenderer {
  public:
    OnDemandRenderer(engine::IFrameRenderer& inner, bool headless) : inner_(inner), headless_(headless) {}
    void Render() override {
        if (!headless_) inner_.Render();
    }
    bool Screenshot(const std::string& pngPath) override {
        if (headless_) inner_.Render();
        return inner_.Screenshot(pngPath);
    }

  private:
    engine::IFrameRenderer& inner_;
    bool headless_;
};

// A script's `button PATH`: the object at that path in any open scene, clicked if it is a live button.
bool ClickButton(engine::SceneManager& scenes, const std::string& path) {
    for (size_t i = 0; i < scenes.sceneCount(); ++i) {
        engine::GameObject* object = scenes.GetSceneAt(i)->Find(path);
        if (!object) continue;
        auto* button = object->GetComponent<engine::ui::Button>();
        if (!button || !button->interactable || !object->activeInHierarchy()) return false;
        button->Click();
        return true;
    }
    return false;
}

engine::Json LevelReport() {
    engine::Json out = engine::Json::object();
    out["levelData"] = {{"nextLevelType", static_cast<int>(LevelData::nextLevelType)},
                        {"levelIndex", LevelData::levelIndex},
                        {"levelStateIndex", LevelData::levelStateIndex},
                        {"levelStateCount", LevelData::levelStateCount},
                        {"showRoadMap", LevelData::showRoadMap}};
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return out;
    Zelvo::Ecs::Query<LevelStateComponent> states(*world);
    states.ForEach(
        [&](engine::ecs::Entity, LevelStateComponent& s) { out["state"] = ToString(s.levelState); });
    Zelvo::Ecs::Query<LevelDataComponent> levels(*world);
    levels.ForEach([&](engine::ecs::Entity, LevelDataComponent& l) {
        out["level"] = l.level;
        out["levelType"] = static_cast<int>(l.levelType);
        if (l.currentLevel) {
            out["scene"] = l.currentLevel->sceneName;
            out["moveCount"] = l.currentLevel->moveCount;
        }
    });
    return out;
}

}  // namespace

int RunGame(int argc, char** argv) {
    engine::HostOptions options;
    options.contentDir.clear();  // --content-dir, else found from the program's own place
    options.scene = "start";
    options.buildOrder = {"start", "main"};
#ifdef SCREW_AUTOPLAY
    // --autoplay: the level tools' solver plays the game.
    autoplay::AutoPlayOptions autoplayOptions;
    const bool autoplay = autoplay::TakeCommandLine(argc, argv, autoplayOptions);
#endif
    if (const int status = engine::ParseHostCommandLine(argc, argv, options, "screwpuzzle"); status >= 0)
        return status;
    if (options.scene != "start") options.buildOrder.clear();  // a sample scene on its own
    if (options.contentDir.empty()) {
        options.contentDir = engine::AppPaths::FindContentDir("screwpuzzle", "level_database.json");
        if (options.contentDir.empty()) {
            std::string tried;
            for (const std::string& dir : engine::AppPaths::ContentDirCandidates("screwpuzzle"))
                tried += "\n  " + dir;
            std::fprintf(
                stderr,
                "cannot start: the game's content was not found; looked in:%s\nName it with --content-dir.\n",
                tried.c_str());
            return 2;
        }
    }
    engine::render::TextRasterizer::Instance().SetFontFolder(
        (std::filesystem::path(options.contentDir) / "fonts").string());

    if (!options.remoteConfigFile.empty()) engine::RemoteConfig::SetFilePath(options.remoteConfigFile);
    StartFramework();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
    RegisterGameComponents(registry);
    engine::physics::RegisterComponents(registry);
    sample::RegisterSampleComponents(registry);

    // Broken shipped content stops the game here, before the first frame, with the entry named.
    try {
        GameContent::Load(options.contentDir);
    } catch (const Zelvo::CatalogueError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 2;
    } catch (const TuningFileError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 2;
    }

    engine::render::RendererOptions rendering;
    rendering.headless = options.headless;
    rendering.windowWidth = options.windowWidth;
    rendering.windowHeight = options.windowHeight;
    auto factory = std::make_unique<engine::render::SpriteFactory>(rendering.height / 6.4f);
    engine::render::SpriteLibrary::InstallStandard(*factory);

    engine::Host host(options);
    engine::physics::Physics2D physics;
    physics.SetCollisionMatrix(BoardPhysicsSettings::Matrix());
    host.app().SetPhysics(&physics);
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    try {
        renderer = engine::render::SceneRenderer::Create(rendering);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no window (%s): rendering to an off-screen surface\n", e.what());
        rendering.headless = true;
        renderer = engine::render::SceneRenderer::Create(rendering);
    }
    engine::ui::UiRenderPass interfacePass;
    renderer->AddPass(&interfacePass);
    OnDemandRenderer frames(*renderer, rendering.headless);
    host.app().SetRenderer(&frames);
    host.SetButtonHandler([&host](const std::string& path) { return ClickButton(host.scenes(), path); });
    host.AddReportSection("level", LevelReport);
    host.AddReportSection("board", [] { return board::DescribeBoard(); });
    ServiceAnswers answers;
    host.app().AddHook(&answers);
#ifdef SCREW_AUTOPLAY
    autoplayOptions.contentDir = options.contentDir;
    autoplay::AutoPlayer autoplayer(host, autoplayOptions);
    if (autoplay) host.app().AddHook(&autoplayer);
#endif

    const int status = host.Run();
#ifdef SCREW_AUTOPLAY
    if (autoplay) host.app().RemoveHook(&autoplayer);
#endif
    host.scenes().Clear();
    host.app().RemoveHook(&answers);
    renderer->RemovePass(&interfacePass);
    engine::Haptics::Shared().CloseDevice();
    return status;
}
