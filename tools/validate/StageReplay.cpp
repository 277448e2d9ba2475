#include "tools/validate/StageReplay.h"

#include "tools/validate/MovePlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/platform/Host.h"
#include "engine/platform/InputScript.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderPass.h"
#include "game/core/GameContent.h"
#include "game/session/GameSession.h"

namespace replay {

ReplayResult ReplayHere(const ReplayRequest& request) {
    ReplayResult result;
    GameSessionOptions start;
    start.contentDir = request.contentDir;
    start.showRoadMap = false;
    // Scenes name their sprites, so the library is needed even when nothing is drawn.
    engine::render::RendererOptions rendering;
    rendering.headless = true;
    start.spritePixelsPerUnit = rendering.height / 6.4f;
    GameSession session(start);
    GameContent& content = session.content();
    Zelvo::SceneLevel stage;
    stage.levelScenes = {{request.sceneName, request.moveCount}};
    content.levelDatabase.levelList = {stage};
    content.levelDatabase.loopStartIndex = 0;
    content.levelDatabase.loadingScreenOpen = false;

    char dataDir[] = "/tmp/screwpuzzle-replay-XXXXXX";
    if (!mkdtemp(dataDir)) {
        result.problem = "no temporary data folder";
        return result;
    }
    engine::HostOptions options;
    options.headless = true;
    options.contentDir = request.contentDir;
    options.dataDir = dataDir;
    options.scene = "start";
    options.buildOrder = {"start", "main"};
    engine::Host host(options, &session.registry());
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    engine::ui::UiRenderPass interfacePass;
    if (!request.screenshotPath.empty()) {
        renderer = engine::render::SceneRenderer::Create(rendering);
        renderer->AddPass(&interfacePass);
        host.app().SetRenderer(renderer.get());
    }
    session.Attach(host.app());
    TapSource taps;
    host.app().SetEventSource(&taps);
    MovePlayer player(request, taps, 0);
    host.scenes().LoadScene(options.scene, engine::LoadSceneMode::Single);
    for (int64_t frame = 0; frame <= request.maxFrames; ++frame) {
        host.app().RunFrame(options.fixedDt);
        if (player.Step(frame, result)) break;
    }
    if (renderer && !renderer->Screenshot(request.screenshotPath)) result.problem = "screenshot not written";
    host.scenes().Clear();
    session.Detach(host.app());
    // The frame loop only logs what a system threw: a replay with such an error is not a pass.
    if (!session.systemErrors().empty() && result.problem.empty())
        result.problem = session.systemErrors().Describe();
    if (renderer) renderer->RemovePass(&interfacePass);
    std::filesystem::remove_all(dataDir);
    return result;
}

ReplayResult ReplayInChild(const ReplayRequest& request) {
    int pipeFds[2];
    ReplayResult result;
    if (pipe(pipeFds) != 0) {
        result.problem = "no pipe";
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        ReplayResult r;
        try {
            r = ReplayHere(request);
        } catch (const std::exception& e) {
            r.problem = e.what();
        }
        const std::string line = std::to_string(r.won) + " " + std::to_string(r.movesUsed) + " " +
                                 std::to_string(r.frames) + " " + r.problem;
        [[maybe_unused]] const auto written = write(pipeFds[1], line.data(), line.size());
        close(pipeFds[1]);
        std::fflush(nullptr);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    int won = 0, used = 0;
    long long frames = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%d %d %lld %n", &won, &used, &frames, &consumed) < 3) {
        result.problem = "the replay stopped (status " + std::to_string(status) + ")";
        return result;
    }
    result.won = won != 0;
    result.movesUsed = used;
    result.frames = frames;
    result.problem = text.substr(static_cast<size_t>(consumed));
    return result;
}

}  // namespace replay
