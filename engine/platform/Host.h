#pragma once
// The game's host: a window with SDL input, or headless with a fixed frame time and scripted
// input, so that a program can play the game. It loads the start scene, runs the loop, takes the
// screenshots asked for and writes the JSON report at exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Recording.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Audio.h"

namespace CLI {
class App;
}

namespace engine {

struct HostOptions {
    bool headless = false;
    int64_t frames = 0;  // 0: until quit (windowed); headless runs need a count
    float fixedDt = 1.0f / 60.0f;
    std::string dataDir;
    std::string remoteConfigFile;  // the remote values; default: remote-config.json in the data folder
    std::string scriptFile;
    std::vector<std::pair<int64_t, std::string>> screenshots;  // frame, PNG path
    std::string reportFile;
    std::string scene = "sample";
    std::string contentDir = "content";
    std::vector<std::string> buildOrder;
    int windowWidth = 0, windowHeight = 0;  // --window WxH; 0: the largest 9:16 that fits the display
    std::string recordFile;                 // --record: write every input of the run there
    std::string replayFile;  // --replay: play a recording back instead of the script or the window's input
    std::string game;        // name and version, written into recordings and checked by replays
    uint64_t seed = 0x5EED5EEDull;  // the process-wide random source's seed
    bool temporaryDataDir = false;  // the data folder was made for this run: removed at the end
    bool developer = false;         // the game's developer aids; off in the shipped configuration
};

// Parses the host's command line (CLI11). Returns the exit code to stop with (0 after --help,
// 2 for an unknown option or a bad value, with the message on stderr), or -1 to go on.
// `extend` adds the game's own options to the same parser, so --help lists them all.
int ParseHostCommandLine(int argc, char** argv, HostOptions& options, const std::string& appName,
                         const std::function<void(CLI::App&)>& extend = {});

class Host {
  public:
    explicit Host(HostOptions options, ComponentRegistry* registry = nullptr);
    ~Host();

    SceneManager& scenes() { return _scenes; }
    Application& app() { return *_app; }
    const HostOptions& options() const { return _options; }
    // Null in windowed runs and until Run() has read the script.
    ScriptedInput* script() { return _script.get(); }
    void SetButtonHandler(ScriptedInput::ButtonHandler handler) { _buttonHandler = std::move(handler); }
    // Clicks the UI button at `path` as a script's `button` line does, and records the click when
    // the run is being recorded. False when no live button is there.
    bool PressButton(const std::string& path);
    // Makes `source` the run's input (the autoplayer's taps over the script or the window); while
    // recording it goes under the recorder, so what it delivers is recorded too.
    void SetInputSource(IEventSource* source);
    bool recording() const { return _recorder != nullptr; }
    // How the game's saved state is written into a recording's header and put back before a replay.
    void SetStartState(std::function<Json()> capture, std::function<void(const Json&)> restore) {
        _captureStart = std::move(capture);
        _restoreStart = std::move(restore);
    }

    // Adds a member to the report, filled at exit (the game adds its level state this way).
    void AddReportSection(std::string key, std::function<Json()> fill);

    // The recording --replay names, read ahead by a game that sizes its surface from it; else Run
    // reads it (exit 2 for one this game cannot play).
    void UseReplay(std::unique_ptr<InputReplay> replay) { _replay = std::move(replay); }
    const InputReplay* replay() const { return _replay.get(); }
    // The size of the surface the game draws on, for the recording's header.
    void SetSurfaceSize(int width, int height) {
        _surfaceWidth = width;
        _surfaceHeight = height;
    }

    // Returns the process exit status: 0; 2 for a bad script or recording, or a scene that cannot be
    // loaded (the start scene or any later one: a headless run stops at once, a window shows the
    // message first); 3 when a replay ends in another state than the recording did; 1 when the
    // report cannot be written.
    int Run();
    Json Report() const;
    // A hash of the game's state at the end of the run: every report section the game added.
    std::string StateHash() const;

  private:
    const SceneEvent* NewLoadFailure();
    static void ShowError(const std::string& message);

    HostOptions _options;
    SceneManager _scenes;
    std::unique_ptr<Application> _app;
    std::unique_ptr<ScriptedInput> _script;
    std::unique_ptr<IEventSource> _window;
    std::unique_ptr<IAudioOutput> _sound;  // window runs with an audio device only
    std::unique_ptr<InputRecorder> _recorder;
    std::unique_ptr<InputReplay> _replay;
    int _surfaceWidth = 0, _surfaceHeight = 0;
    ScriptedInput::ButtonHandler _buttonHandler;
    std::function<Json()> _captureStart;
    std::function<void(const Json&)> _restoreStart;
    std::vector<std::pair<std::string, std::function<Json()>>> _sections;
    std::vector<std::string> _screenshotResults;
    std::string _startError;
    std::string _loadError;  // a scene load that failed after the start
    size_t _sceneEventsSeen = 0;
};

}  // namespace engine
