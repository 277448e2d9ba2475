#include "game/app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/AppPaths.h"
#include "engine/core/OnDemandLibrary.h"
#include "engine/platform/DebugPanelView.h"
#include "engine/platform/Host.h"
#include "engine/platform/Recording.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/services/DebugOptionsPanel.h"
#include "engine/services/Haptics.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/levels/LevelDatabase.h"
#include "game/app/PlayerStateLog.h"
#include "game/app/SampleComponents.h"
#include "game/core/DeveloperOptions.h"
#include "game/core/TuningFile.h"
#include "game/flow/LevelEventLog.h"
#include "game/session/GameSession.h"
#ifdef SCREW_AUTOPLAY
#include "tools/autoplay/AutoPlayer.h"
#endif

namespace {

// Headless runs draw a frame only when a screenshot asks for it: nobody looks at the others.
class OnDemandRenderer : public engine::IFrameRenderer {
  public:
    OnDemandRenderer(engine::IFrameRenderer& inner, bool headless) : inner_(inner), headless_(headless) {}
    void Render() override {
        if (!headless_) inner_.Render();
    }
    bool Screenshot(const std::string& pngPath) override {
        // Render skipped this frame, so without a draw here the picture would show an old surface.
        // With a window, the loop's own Render has already drawn.
        if (headless_) inner_.Render();
        return inner_.Screenshot(pngPath);
    }

  private:
    // Held by reference and not owned: the wrapped renderer must outlive this object.
    engine::IFrameRenderer& inner_;
    bool headless_;
};

// X's input method reads the locale's whole Compose table (half a megabyte of text, a good part of
// a window's start) for dead keys and compose sequences in typed text. The only typed text in the
// game is the debug panel's entry code, and the panel asks for it only when the data folder holds
// its code file: without that file the table is left unread (keys still type as themselves). A
// table the player names in XCOMPOSEFILE is kept. Set before any thread starts, as the
// environment must be.
void SkipComposeTableWhenNothingIsTyped(const std::string& dataDir) {
    if (std::getenv("XCOMPOSEFILE")) return;
    std::error_code ec;
    const bool codeFile = std::filesystem::exists(
        std::filesystem::path(dataDir) / engine::DebugOptionsPanel::kCodeFileName, ec);
    if (codeFile || ec) return;
    ::setenv("XCOMPOSEFILE", "/dev/null", 0);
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
    bool autoplay = false;
    const auto gameOptions = [&](CLI::App& cli) { autoplay::AddCommandLine(cli, autoplayOptions, autoplay); };
#else
    const std::function<void(CLI::App&)> gameOptions;
#endif
    options.game = std::string("screwpuzzle ") + SCREW_GAME_VERSION;
    if (const int status = engine::ParseHostCommandLine(argc, argv, options, "screwpuzzle", gameOptions);
        status >= 0)
        return status;
    // A window run needs SDL, its fonts and its sound: they load on a helper thread while the
    // session reads the game's content and SDL opens the window.
    if (!options.headless) SkipComposeTableWhenNothingIsTyped(options.dataDir);
    std::optional<engine::ondemand::Preload> windowLibraries;
#ifndef SCREW_SDL_LINKED
    if (!options.headless)
        windowLibraries.emplace({SCREW_LIBRARY_SDL, SCREW_LIBRARY_SDL_TTF, SCREW_LIBRARY_SDL_MIXER});
#endif
    // A replay's own data folder goes when this run ends by any path, after the host and the
    // session: their last writes on the way out make the folder again.
    struct TemporaryFolder {
        std::string path;
        ~TemporaryFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } const replayFolder{options.temporaryDataDir ? options.dataDir : std::string()};
#ifdef SCREW_AUTOPLAY
    if (autoplay && !options.replayFile.empty()) {
        std::fprintf(
            stderr,
            "screwpuzzle: --autoplay and --replay go one at a time: a replay plays what was recorded\n");
        return 2;
    }
#endif
    // A replay draws on a surface of the recording's size: its pointer positions are that surface's pixels.
    std::unique_ptr<engine::InputReplay> replay;
    if (!options.replayFile.empty()) {
        try {
            replay = std::make_unique<engine::InputReplay>(
                engine::InputReplay::Load(options.replayFile, options.game));
        } catch (const engine::RecordingError& e) {
            std::fprintf(stderr, "cannot replay: %s\n", e.what());
            return 2;
        }
    }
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

    // Broken shipped content stops the game here, before the first frame, with the entry named.
    DeveloperOptions::testButtons = options.developer;
    GameSessionOptions start;
    start.contentDir = options.contentDir;
    start.remoteConfigFile = options.remoteConfigFile;
    engine::render::RendererOptions rendering;
    rendering.headless = options.headless;
    rendering.windowWidth = options.windowWidth;
    rendering.windowHeight = options.windowHeight;
    if (replay && !replay->header().remoteValues.empty()) {
        // The remote values the recorded run read, in the replay's own data folder.
        const std::filesystem::path values = std::filesystem::path(options.dataDir) / "remote-config.json";
        std::filesystem::create_directories(values.parent_path());
        std::ofstream(values, std::ios::binary) << replay->header().remoteValues;
        options.remoteConfigFile = values.string();
        start.remoteConfigFile = options.remoteConfigFile;
    }
    if (replay) {
        rendering.width = rendering.windowWidth = replay->header().screenWidth;
        rendering.height = rendering.windowHeight = replay->header().screenHeight;
    }
    start.spritePixelsPerUnit = rendering.height / 6.4f;
    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(start);
    } catch (const Zelvo::CatalogueError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 2;
    } catch (const TuningFileError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 2;
    }
    sample::RegisterSampleComponents(session->registry());

    engine::Host host(options, &session->registry());
    if (replay) host.UseReplay(std::move(replay));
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
    // The debug options panel, drawn over everything in a window.
    std::unique_ptr<engine::DebugPanelView> panelView;
    if (!rendering.headless)
        panelView = engine::DebugPanelView::Create(renderer->device(), engine::DebugOptionsPanel::Shared());
    if (panelView) renderer->AddPass(panelView.get());
    OnDemandRenderer frames(*renderer, rendering.headless);
    host.app().SetRenderer(&frames);
    host.SetSurfaceSize(renderer->device().width(), renderer->device().height());
    session->Attach(host);
    // The player's steps are kept for the run's report and state hash, which only a report, a
    // recording or a replay looks at: a run without them keeps nothing per level.
    PlayerStateLog playerSteps;
    const bool keepSteps =
        !options.reportFile.empty() || !options.recordFile.empty() || !options.replayFile.empty();
#ifdef SCREW_AUTOPLAY
    LevelEventLog::SetKept(keepSteps || autoplay);  // the autoplay's move player reads them
#else
    LevelEventLog::SetKept(keepSteps);
#endif
    host.scenes().SetKeepsLoadEvents(keepSteps);
    if (keepSteps) {
        host.app().AddHook(&playerSteps);
        host.AddReportSection("playerSteps", [&playerSteps] { return playerSteps.Entries(); });
    }
#ifdef SCREW_AUTOPLAY
    autoplayOptions.contentDir = options.contentDir;
    autoplay::AutoPlayer autoplayer(host, autoplayOptions);
    if (autoplay) host.app().AddHook(&autoplayer);
#endif

    const int status = host.Run();
#ifdef SCREW_AUTOPLAY
    if (autoplay) {
        host.app().RemoveHook(&autoplayer);
        std::printf("%s\n", autoplayer.Summary().c_str());
        if (!options.reportFile.empty())
            std::printf("autoplay: the run's report is %s\n", options.reportFile.c_str());
    }
#endif
    host.scenes().Clear();
    if (keepSteps) host.app().RemoveHook(&playerSteps);
    session->Detach(host);
    renderer->RemovePass(&interfacePass);
    if (panelView) renderer->RemovePass(panelView.get());
    panelView.reset();
    engine::Haptics::Shared().CloseDevice();
    // A headless or autoplay run is a check: an error a system threw fails it, named. A player's
    // window only logs it, as the frame loop did.
    bool checkedRun = options.headless;
#ifdef SCREW_AUTOPLAY
    checkedRun = checkedRun || autoplay;
#endif
    const Zelvo::Ecs::SystemErrorLog& errors = session->systemErrors();
    if (status == 0 && checkedRun && !errors.empty()) {
        std::fprintf(stderr, "%s\n", errors.Describe().c_str());
        return 3;
    }
#ifdef SCREW_AUTOPLAY
    // A stage the autoplay's moves did not win is a failed run, even when the game went on.
    if (status == 0 && autoplay && autoplayer.stagesNotWon() > 0) {
        std::fprintf(stderr, "autoplay: %d stages not won\n", autoplayer.stagesNotWon());
        return 3;
    }
#endif
    return status;
}
