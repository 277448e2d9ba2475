/*
 * Runs one game session from start to exit code. Run picks where input comes from (a replay, a
 * headless script or a window), may wrap that source in a recorder, loads the first scene and then
 * drives the application frame by frame. Whatever could make two runs differ, namely the seed,
 * frame times, clock readings and the moment loads land, is either recorded or taken from the
 * recording. At the end Report gathers the outcome and hashes the game's own sections, and a
 * replay must arrive at the recorded hash. Run returns 0 when all went well, 1 when an output file
 * failed, 2 when the game could not start or go on, and 3 when a replay ended in another state.
 */
#include "engine/platform/Host.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <SDL.h>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/SdlEventSource.h"
#include "engine/platform/SdlMixerOutput.h"

namespace engine {

namespace {

// The remote values file a run reads (--remote-config, else the data folder's), for its recording.
std::string ReadRemoteValues(const HostOptions& options) {
    const std::filesystem::path file = !options.remoteConfigFile.empty()
                                           ? std::filesystem::path(options.remoteConfigFile)
                                           : std::filesystem::path(options.dataDir) / "remote-config.json";
    std::error_code ec;
    // A missing file gives an empty string, and so does one above 1 MiB (1048576 bytes). If the
    // size cannot be read, file_size returns the largest value, which fails the same test.
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > (1u << 20))
        return {};
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The scene manager is built from _options, since the parameter has been moved from by then;
// _options must therefore stay declared before _scenes.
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
    // Without a build order the start scene is the whole list.
    _scenes.SetBuildOrder(_options.buildOrder.empty() ? std::vector<std::string>{_options.scene}
                                                      : _options.buildOrder);
    AppPaths::SetDataDir(_options.dataDir);
}

Host::~Host() {
    // The output is taken back only if it is still this host's own, so one set by somebody else
    // stays.
    if (_sound && Audio::Shared().output() == _sound.get()) Audio::Shared().SetOutput(nullptr);
    // The filters set in Run capture this, and Run can return early with one still in place.
    WallClock::SetReadingFilter(nullptr);
    if (_options.temporaryDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_options.dataDir, ec);
    }
}

// Sections are hashed in the order they were added, so a recorded run and its replay must add them
// in the same order.
void Host::AddReportSection(std::string key, std::function<Json()> fill) {
    _sections.emplace_back(std::move(key), std::move(fill));
}

int Host::Run() {
    Time::Reset();
    if (!_replay && !_options.replayFile.empty()) {
        try {
            _replay = std::make_unique<InputReplay>(InputReplay::Load(_options.replayFile, _options.game));
        } catch (const RecordingError& e) {
            std::fprintf(stderr, "cannot replay: %s\n", e.what());
            return 2;
        }
    }
    // Seeded before the start state is restored and the first scene loads, so that random draws
    // made there repeat too.
    Random::InitState(_replay ? _replay->header().seed : _options.seed);
    if (_replay) {
        Screen::SetSize(_replay->header().screenWidth, _replay->header().screenHeight);
        _replay->SetButtonHandler(_buttonHandler);
        _app->SetEventSource(_replay.get());
        WallClock::SetReadingFilter([this](WallClock::TimePoint now) {
            // Recorded readings replace the real clock for as long as NextClock has one; after
            // that the real time passes through.
            if (const std::optional<int64_t> recorded = _replay->NextClock())
                return WallClock::TimePoint{std::chrono::duration_cast<WallClock::TimePoint::duration>(
                    std::chrono::nanoseconds{*recorded})};
            return now;
        });
        // Restored before the first scene loads, so the scene's objects already start from the
        // recorded state. The recording branch below captures at the same point.
        if (_restoreStart && !_replay->header().startState.empty())
            _restoreStart(Json::parse(_replay->header().startState));
        // The recording's loads landed at frame boundaries; so must the replay's.
        _scenes.waitForParse = true;
    } else if (_options.headless) {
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
        // Headless runs never open an audio device: their plays are only recorded.
        _sound = SdlMixerOutput::Open();
        // A null result means no audio device could be opened; the run goes on without one.
        if (_sound) Audio::Shared().SetOutput(_sound.get());
    }
    // A replay is not recorded again: with both files given, the replay wins. One of the two
    // sources below therefore exists by now.
    if (!_options.recordFile.empty() && !_replay) {
        IEventSource& inner = _options.headless ? static_cast<IEventSource&>(*_script) : *_window;
        RecordingHeader header;
        header.game = _options.game;
        // The same seed that Random was given above, as there is no replay here.
        header.seed = _options.seed;
        header.screenWidth = _surfaceWidth > 0 ? _surfaceWidth : Screen::width();
        header.screenHeight = _surfaceHeight > 0 ? _surfaceHeight : Screen::height();
        header.headless = _options.headless;
        if (_captureStart) header.startState = _captureStart().dump();
        header.remoteValues = ReadRemoteValues(_options);
        _recorder = std::make_unique<InputRecorder>(inner, _options.recordFile, header);
        if (!_recorder->ok()) {
            std::fprintf(stderr, "%s: cannot write the recording\n", _options.recordFile.c_str());
            return 2;
        }
        // Scripted presses now go through PressButton, so that the recorder notes them; the
        // handler set earlier would bypass it.
        if (_script && _buttonHandler)
            _script->SetButtonHandler([this](const std::string& path) { return PressButton(path); });
        _app->SetEventSource(_recorder.get());
        WallClock::SetReadingFilter([this](WallClock::TimePoint now) {
            _recorder->NoteClock(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
            return now;
        });
        // Loads land at frame boundaries, so that a replay meets them at the same frames.
        _scenes.waitForParse = true;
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
    // A stable sort keeps shots for the same frame in the order they were asked for.
    std::stable_sort(shots.begin(), shots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frameLength = std::chrono::duration<double>(1.0 / _app->options().targetFrameRate);
    // A replay runs as many frames as its recording, whatever the options say; a count of zero or
    // less runs until quit.
    const int64_t frameCount = _replay ? _replay->frames() : _options.frames;
    const auto runOn = [&] {
        return !_app->quitRequested() && (frameCount <= 0 || _app->framesRun() < frameCount);
    };
    while (runOn()) {
        const int64_t frame = _app->framesRun();
        auto start = Clock::now();
        float dt = _options.fixedDt;
        if (_replay) {
            dt = _replay->FrameTime(frame);
        } else if (!_options.headless) {
            // The first frame has no earlier one to measure from and gets the ideal length, 1/60 s
            // at 60 fps. The cap turns a 2 s stall into one step of 0.1 s, so the game does not
            // leap ahead.
            dt = frame == 0 ? static_cast<float>(frameLength.count())
                            : std::chrono::duration<float>(start - last).count();
            dt = std::min(dt, 0.1f);
        }
        last = start;
        // Called before the frame runs, so that input and clock readings noted during it belong to
        // this frame. The dt written is the capped one the game really gets.
        if (_recorder) _recorder->BeginFrame(frame, dt);
        _app->RunFrame(dt);
        // Leaves the loop but not Run: the recording and the report are still written, and the
        // exit code follows at the end.
        if (const SceneEvent* failed = NewLoadFailure()) {
            // Broken shipped content: the game would sit on an empty board.
            _loadError = failed->error;
            break;
        }
        // Frames count from 0, so a shot at 0 shows the first one. Shots set beyond the last frame
        // run are neither taken nor listed.
        while (nextShot < shots.size() && shots[nextShot].first <= frame) {
            const auto& [at, path] = shots[nextShot++];
            bool ok = _app->renderer() && _app->renderer()->Screenshot(path);
            if (!ok)
                Log::Warning("screenshot at frame {} to {} not taken{}", at, path,
                             _app->renderer() ? "" : ": no renderer");
            _screenshotResults.push_back(path + (ok ? "" : " (not taken)"));
        }
        // Paced to the frame rate; after the last frame (quit or the count run) the run ends at once.
        if (!_options.headless && runOn()) std::this_thread::sleep_until(start + frameLength);
    }

    // Cleared before the report is filled, so that clock readings made by its sections are neither
    // noted in the recording nor taken from the replay.
    WallClock::SetReadingFilter(nullptr);
    const Json report = Report();
    const std::string stateHash = report["stateHash"].get<std::string>();
    // The hash goes into the recording as the state a replay must reach. If this fails, Run ends
    // before the report file is written.
    if (_recorder && !_recorder->Finish(_app->framesRun(), stateHash)) {
        std::fprintf(stderr, "%s: cannot write the recording\n", _options.recordFile.c_str());
        return 1;
    }
    if (!_options.reportFile.empty()) {
        std::ofstream out(_options.reportFile, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the report\n", _options.reportFile.c_str());
            return 1;
        }
        out << report.dump(2) << '\n';
    }
    // Checked before the load error, so a replay that broke off in a different state returns 3 and
    // shows no dialog.
    if (_replay && stateHash != _replay->expectedStateHash()) {
        std::fprintf(stderr, "%s: the replay ended in state %s, the recording in %s%s%s\n",
                     _options.replayFile.c_str(), stateHash.c_str(), _replay->expectedStateHash().c_str(),
                     _replay->problems().empty() ? "" : "; first sign: ",
                     _replay->problems().empty() ? "" : _replay->problems().front().c_str());
        return 3;
    }
    if (!_loadError.empty()) {
        std::fprintf(stderr, "cannot go on: %s\n", _loadError.c_str());
        if (!_options.headless) ShowError(_loadError);
        return 2;
    }
    return 0;
}

// Finds the next failed load not yet handed out. The index is kept between calls and moves past
// the failure returned: with a failure at index 1, the first call returns it and leaves the index
// at 2. The pointer leads into the scene manager's event list, so use it before more events are
// added.
const SceneEvent* Host::NewLoadFailure() {
    const std::vector<SceneEvent>& events = _scenes.events();
    for (; _sceneEventsSeen < events.size(); ++_sceneEventsSeen)
        if (events[_sceneEventsSeen].kind == SceneEvent::Kind::LoadFailed) return &events[_sceneEventsSeen++];
    return nullptr;
}

void Host::ShowError(const std::string& message) {
    // A plain dialog over the window, drawn by SDL itself: the game's own screens may be what is broken.
    const std::string text = message + "\n\nThe game stops here.";
    // SDL blocks here until the dialog is dismissed, so Run returns only after that.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The game cannot go on", text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "no message box: %s\n", SDL_GetError());
}

// The press is noted after the handler ran, because its result is part of the note; a press that
// hit nothing is noted as well.
bool Host::PressButton(const std::string& path) {
    const bool clicked = _buttonHandler && _buttonHandler(path);
    if (_recorder) _recorder->NoteButton(path, clicked);
    return clicked;
}

// During a recording the new source goes inside the recorder, since replacing the recorder would
// leave the later input out of the file. Run installs its own source before the first frame, so
// one set earlier does not last.
void Host::SetInputSource(IEventSource* source) {
    if (_recorder && source) {
        _recorder->SetInner(*source);
        return;
    }
    _app->SetEventSource(source);
}

// Builds a whole report, so every section's fill function runs again at each call.
std::string Host::StateHash() const {
    return Report()["stateHash"].get<std::string>();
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
    // FNV-1a over the game's own sections: what a replay must reproduce.
    uint64_t hash = 1469598103934665603ull;
    for (const auto& [key, fill] : _sections) {
        try {
            // A section that throws becomes an error entry and is hashed as such, so the failure
            // shows up as a different state and the other sections are still reported.
            r[key] = fill();
        } catch (const std::exception& e) {
            r[key] = Json{{"error", e.what()}};
        }
        // The key and the section's compact JSON text are hashed. Frame count, scene events and
        // screenshots stay out, so they can differ without failing a replay.
        for (const char c : key + r[key].dump()) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    // Sixteen digits and the terminator. The zero padding keeps the length fixed, as the hashes
    // are compared as text: 255 becomes 00000000000000ff.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    r["stateHash"] = hex;
    if (_replay)
        r["replay"] = {{"file", _options.replayFile},
                       {"recordedStateHash", _replay->expectedStateHash()},
                       {"sameState", _replay->expectedStateHash() == hex},
                       {"problems", _replay->problems()}};
    return r;
}

}  // namespace engine
