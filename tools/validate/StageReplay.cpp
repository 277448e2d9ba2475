#include "tools/validate/StageReplay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/ecs/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Host.h"
#include "engine/platform/InputScript.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/UiRenderPass.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/tween/TweenPlugin.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/board/BoardReport.h"
#include "game/core/GameComponents.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"

namespace replay {

namespace {

// Taps come one at a time: each is a one-line script, kept until its release has gone out.
class TapSource : public engine::IEventSource {
  public:
    Events Poll(int64_t frame) override {
        _frame = frame;
        return _script ? _script->Poll(frame) : Events{};
    }
    void Tap(engine::Vector2 screen) {
        engine::ScriptAction tap;
        tap.frame = _frame + 1;
        tap.kind = engine::ScriptAction::Kind::Tap;
        tap.position = screen;
        _script = std::make_unique<engine::ScriptedInput>(std::vector<engine::ScriptAction>{tap});
    }

  private:
    int64_t _frame = 0;
    std::unique_ptr<engine::ScriptedInput> _script;
};

class ServiceAnswers : public engine::IFrameHook {
  public:
    void OnCleanup(float) override { engine::MainThreadQueue::Shared().Drain(); }
};

int FindHole(const engine::Json& board, int index) {
    const std::string name = "Hole " + std::to_string(index);
    const engine::Json& holes = board["holes"];
    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i]["name"].is_string() && holes[i]["name"].get_ref<const std::string&>() == name)
            return static_cast<int>(i);
    return -1;
}

engine::Vector2 Screen(const engine::Json& item) {
    return {item["screen"][0].get<float>(), item["screen"][1].get<float>()};
}

// Walks the moves: pick the screw, tap the hole, wait for the flight to end, then the next.
class Player {
  public:
    Player(const ReplayRequest& request, TapSource& taps) : _request(request), _taps(taps) {}

    // After every frame; true when the replay is over.
    bool Step(int64_t frame, ReplayResult& result) {
        const engine::Json board = board::DescribeBoard();
        if (!board.contains("holes") || board["holes"].empty() || board["screws"].empty())
            return Timeout(frame, result);
        if (board.contains("sticksTotal") && board["sticksTotal"].get<int>() > 0 &&
            board["sticksLeft"] == 0) {
            result.won = _next >= _request.moves.size();
            if (!result.won) result.problem = "board cleared before the last move";
            result.frames = frame;
            if (board["movesLeft"].is_number())
                result.movesUsed = _request.moveCount - board["movesLeft"].get<int>();
            return true;
        }
        if (frame < _waitUntil) return false;
        for (const auto& s : board["screws"])
            if (s["hole"].get<int>() < 0 || s["flying"].get<bool>()) return Timeout(frame, result);
        if (_next >= _request.moves.size()) {
            if (_finished < 0) _finished = frame;
            if (frame - _finished > 900) {
                result.problem =
                    std::to_string(board["sticksLeft"].get<int>()) + " sticks left after the last move";
                result.frames = frame;
                return true;
            }
            return false;
        }
        const levels::Move move = _request.moves[_next];
        const int from = FindHole(board, move.from), to = FindHole(board, move.to);
        if (from < 0 || to < 0)
            return Fail(frame, result,
                        "the board has no hole " + std::to_string(from < 0 ? move.from : move.to));
        const engine::Json* screw = nullptr;
        for (const auto& s : board["screws"])
            if (s["hole"].get<int>() == from) screw = &s;
        if (_phase == Phase::Pick) {
            if (!screw)
                return Fail(
                    frame, result,
                    "move " + std::to_string(_next + 1) + ": no screw in hole " + std::to_string(move.from));
            if ((*screw)["picked"].get<bool>()) {
                _phase = Phase::Target;
            } else if (frame >= _retryAt) {
                _taps.Tap(Screen(*screw));
                _retryAt = frame + 20;
                _since = _since < 0 ? frame : _since;
                if (frame - _since > 200)
                    return Fail(frame, result,
                                "move " + std::to_string(_next + 1) + ": the screw on hole " +
                                    std::to_string(move.from) + " cannot be picked");
                return false;
            } else {
                return false;
            }
        }
        if (_phase == Phase::Target) {
            if (!screw) {  // it has left its hole: flying or landed
                _phase = Phase::Pick;
                _since = -1;
                _retryAt = 0;
                ++_next;
                _waitUntil = frame + _request.paceFrames;
                return false;
            }
            if (frame >= _retryAt) {
                // A hole a falling stick is still passing over frees up a moment later: wait, as a
                // player would.
                const std::string state = board["holes"][to]["state"];
                if (state != "free") {
                    if (frame - _since > 240)
                        return Fail(frame, result,
                                    "move " + std::to_string(_next + 1) + ": hole " +
                                        std::to_string(move.to) + " is " + state);
                    return false;
                }
                _taps.Tap(Screen(board["holes"][to]));
                _retryAt = frame + 20;
                if (frame - _since > 300)
                    return Fail(frame, result,
                                "move " + std::to_string(_next + 1) + ": the screw does not go to hole " +
                                    std::to_string(move.to));
            }
        }
        return false;
    }

  private:
    enum class Phase { Pick, Target };

    bool Timeout(int64_t frame, ReplayResult& result) {
        if (frame < _request.maxFrames) return false;
        return Fail(frame, result, "the board never settled");
    }
    bool Fail(int64_t frame, ReplayResult& result, std::string why) {
        result.problem = std::move(why);
        result.frames = frame;
        return true;
    }

    const ReplayRequest& _request;
    TapSource& _taps;
    size_t _next = 0;
    Phase _phase = Phase::Pick;
    int64_t _waitUntil = 30, _retryAt = 0, _since = -1, _finished = -1;
};

}  // namespace

ReplayResult ReplayHere(const ReplayRequest& request) {
    ReplayResult result;
    engine::ecs::World::ClearWorldPlugins();
    Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
    Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
    Zelvo::Ecs::EventSystem::EventHubWorldMapping::ClearWorldMapping();
    Zelvo::Ecs::ZelvoInject::Clear();
    RegisterGameComponents(engine::ComponentRegistry::Default());
    engine::physics::RegisterComponents(engine::ComponentRegistry::Default());

    GameContent& content = GameContent::Load(request.contentDir);
    Zelvo::SceneLevel stage;
    stage.levelScenes = {{request.sceneName, request.moveCount}};
    content.levelDatabase.levelList = {stage};
    content.levelDatabase.loopStartIndex = 0;
    content.levelDatabase.loadingScreenOpen = false;
    LevelData::showRoadMap = false;
    LevelData::levelStateIndex = 0;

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
    engine::Host host(options);
    engine::physics::Physics2D physics;
    physics.SetCollisionMatrix(BoardPhysicsSettings::Matrix());
    host.app().SetPhysics(&physics);

    // Scenes name their sprites, so the library is needed even when nothing is drawn.
    engine::render::RendererOptions rendering;
    rendering.headless = true;
    auto factory = std::make_unique<engine::render::SpriteFactory>(rendering.height / 6.4f);
    engine::render::SpriteLibrary::InstallStandard(*factory);
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    engine::ui::UiRenderPass interfacePass;
    if (!request.screenshotPath.empty()) {
        renderer = engine::render::SceneRenderer::Create(rendering);
        renderer->AddPass(&interfacePass);
        host.app().SetRenderer(renderer.get());
    }
    ServiceAnswers answers;
    host.app().AddHook(&answers);
    TapSource taps;
    host.app().SetEventSource(&taps);
    Player player(request, taps);
    host.scenes().LoadScene(options.scene, engine::LoadSceneMode::Single);
    for (int64_t frame = 0; frame <= request.maxFrames; ++frame) {
        host.app().RunFrame(options.fixedDt);
        if (player.Step(frame, result)) break;
    }
    if (renderer && !renderer->Screenshot(request.screenshotPath)) result.problem = "screenshot not written";
    host.app().RemoveHook(&answers);
    host.scenes().Clear();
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
