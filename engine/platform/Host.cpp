#include "engine/platform/Host.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <SDL.h>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SdlEventSource.h"

namespace engine {

Host::Host(HostOptions options, ComponentRegistry* registry)
    : _options(std::move(options)), _scenes(_options.contentDir, registry) {
    ApplicationOptions app;
    app.fixedFrameTime = _options.headless ? _options.fixedDt : 0;
    app.throttle = !_options.headless;
    app.maxFrames = _options.frames;
    _app = std::make_unique<Application>(_scenes, app);
    // Headless runs must not depend on thread timing: a load lands on the first frame boundary
    // after it was asked for. A window keeps drawing while a slow parse finishes.
    _scenes.waitForParse = _options.headless;
    _scenes.SetBuildOrder(_options.buildOrder.empty() ? std::vector<std::string>{_options.scene}
                                                      : _options.buildOrder);
    AppPaths::SetDataDir(_options.dataDir);
}

Host::~Host() = default;

void Host::AddReportSection(std::string key, std::function<Json()> fill) {
    _sections.emplace_back(std::move(key), std::move(fill));
}

int Host::Run() {
    Time::Reset();
    if (_options.headless) {
        std::vector<ScriptAction> actions;
        if (!_options.scriptFile.empty()) {
            try {
                actions = LoadInputScript(_options.scriptFile);
            } catch (const ScriptError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return 2;
            }
        }
        _script = std::make_unique<ScriptedInput>(std::move(actions));
        if (_buttonHandler) _script->SetButtonHandler(_buttonHandler);
        _app->SetEventSource(_script.get());
    } else {
        _window = std::make_unique<SdlEventSource>();
        _app->SetEventSource(_window.get());
    }

    try {
        _scenes.LoadScene(_options.scene, LoadSceneMode::Single);
    } catch (const SceneLoadError& e) {
        _startError = e.what();
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        if (!_options.headless) ShowError(e.what());
        return 2;
    }

    // Screenshots by frame, taken right after that frame's render.
    size_t nextShot = 0;
    auto shots = _options.screenshots;
    std::stable_sort(shots.begin(), shots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frameLength = std::chrono::duration<double>(1.0 / _app->options().targetFrameRate);
    while (!_app->quitRequested() && (_options.frames <= 0 || _app->framesRun() < _options.frames)) {
        const int64_t frame = _app->framesRun();
        auto start = Clock::now();
        float dt = _options.fixedDt;
        if (!_options.headless) {
            dt = frame == 0 ? static_cast<float>(frameLength.count())
                            : std::chrono::duration<float>(start - last).count();
            dt = std::min(dt, 0.1f);
        }
        last = start;
        _app->RunFrame(dt);
        if (const SceneEvent* failed = NewLoadFailure()) {
            // Broken shipped content: the game would sit on an empty board.
            _loadError = failed->error;
            break;
        }
        while (nextShot < shots.size() && shots[nextShot].first <= frame) {
            const auto& [at, path] = shots[nextShot++];
            bool ok = _app->renderer() && _app->renderer()->Screenshot(path);
            if (!ok)
                Log::Warning("screenshot at frame {} to {} not taken{}", at, path,
                             _app->renderer() ? "" : ": no renderer");
            _screenshotResults.push_back(path + (ok ? "" : " (not taken)"));
        }
        if (!_options.headless) std::this_thread::sleep_until(start + frameLength);
    }

    if (!_options.reportFile.empty()) {
        std::ofstream out(_options.reportFile, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the report\n", _options.reportFile.c_str());
            return 1;
        }
        out << Report().dump(2) << '\n';
    }
    if (!_loadError.empty()) {
        std::fprintf(stderr, "cannot go on: %s\n", _loadError.c_str());
        if (!_options.headless) ShowError(_loadError);
        return 2;
    }
    return 0;
}

const SceneEvent* Host::NewLoadFailure() {
    const std::vector<SceneEvent>& events = _scenes.events();
    for (; _sceneEventsSeen < events.size(); ++_sceneEventsSeen)
        if (events[_sceneEventsSeen].kind == SceneEvent::Kind::LoadFailed) return &events[_sceneEventsSeen++];
    return nullptr;
}

void Host::ShowError(const std::string& message) {
    // A plain dialog over the window, drawn by SDL itself: the game's own screens may be what is broken.
    const std::string text = message + "\n\nThe game stops here.";
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The game cannot go on", text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "no message box: %s\n", SDL_GetError());
}

Json Host::Report() const {
    Json r = Json::object();
    r["frames"] = _app->framesRun();
    Scene* active = _scenes.GetActiveScene();
    r["activeScene"] = active ? Json(active->name()) : Json(nullptr);
    Json open = Json::array();
    for (size_t i = 0; i < _scenes.sceneCount(); ++i) open.push_back(_scenes.GetSceneAt(i)->name());
    r["scenes"] = std::move(open);
    Json events = Json::array();
    for (const SceneEvent& e : _scenes.events()) {
        Json ev = {{"frame", e.frame},
                   {"event", ToString(e.kind)},
                   {"scene", e.scene},
                   {"mode", e.mode == LoadSceneMode::Single ? "single" : "additive"}};
        if (!e.error.empty()) ev["error"] = e.error;
        events.push_back(std::move(ev));
    }
    r["sceneEvents"] = std::move(events);
    if (!_screenshotResults.empty()) r["screenshots"] = _screenshotResults;
    if (_script && !_script->problems().empty()) r["scriptProblems"] = _script->problems();
    for (const auto& [key, fill] : _sections) {
        try {
            r[key] = fill();
        } catch (const std::exception& e) {
            r[key] = Json{{"error", e.what()}};
        }
    }
    return r;
}

}  // namespace engine
