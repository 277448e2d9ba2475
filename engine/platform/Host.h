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
#include "engine/scene/SceneManager.h"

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
    bool developer = false;  // the game's developer aids; off in the shipped configuration
};

// Parses the host's command line (CLI11). Returns the exit code to stop with (0 after --help,
// 2 for an unknown option or a bad value, with the message on stderr), or -1 to go on.
int ParseHostCommandLine(int argc, char** argv, HostOptions& options, const std::string& appName);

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

    // Adds a member to the report, filled at exit (the game adds its level state this way).
    void AddReportSection(std::string key, std::function<Json()> fill);

    // Returns the process exit status: 0; 2 for a bad script or a scene that cannot be loaded (the
    // start scene or any later one: a headless run stops at once, a window shows the message
    // first); 1 when the report cannot be written.
    int Run();
    Json Report() const;

  private:
    const SceneEvent* NewLoadFailure();
    static void ShowError(const std::string& message);

    HostOptions _options;
    SceneManager _scenes;
    std::unique_ptr<Application> _app;
    std::unique_ptr<ScriptedInput> _script;
    std::unique_ptr<IEventSource> _window;
    ScriptedInput::ButtonHandler _buttonHandler;
    std::vector<std::pair<std::string, std::function<Json()>>> _sections;
    std::vector<std::string> _screenshotResults;
    std::string _startError;
    std::string _loadError;  // a scene load that failed after the start
    size_t _sceneEventsSeen = 0;
};

}  // namespace engine
