#pragma once
// The game plays itself: on the road map and the result screens it presses Continue, in a level it
// asks the solver for the stage's least-move solution and taps it in at a human pace, and after
// every stage won it can keep a picture of the board.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/FrameHooks.h"
#include "tools/validate/MovePlayer.h"

namespace CLI {
class App;
}

namespace engine {
class Host;
class IEventSource;
namespace ecs {
class World;
}
}  // namespace engine

namespace autoplay {

struct AutoPlayOptions {
    std::string contentDir = "content";
    std::string shotsDir;  // empty: no pictures
    int paceFrames = 24;   // between one move and the next, and before pressing a button
    int levels = 0;        // stop once this many levels are won, as the next one opens; 0: play on
};

// Adds --autoplay and --autoplay-shots DIR to the game's command line. After parsing, `on` tells
// whether the game plays itself (either option asks for it).
void AddCommandLine(CLI::App& cli, AutoPlayOptions& options, bool& on);

class AutoPlayer : public engine::IFrameHook {
  public:
    AutoPlayer(engine::Host& host, AutoPlayOptions options);
    ~AutoPlayer() override;
    void OnCleanup(float dt) override;

    int stagesWon() const { return _stagesWon; }
    // Stages its moves did not win (the run fails on any).
    int stagesNotWon() const { return _stagesNotWon; }
    int levelsWon() const { return _lastLevel > 0 && _firstLevel > 0 ? _lastLevel - _firstLevel : 0; }
    int firstLevel() const { return _firstLevel; }
    int movesMade() const { return _movesMade; }
    // One line for the end of a run: levels and stages won, moves, where the pictures are.
    std::string Summary() const;

  private:
    void PlayLevel(engine::ecs::World& world);
    void PressContinue();

    engine::Host& _host;
    AutoPlayOptions _options;
    std::unique_ptr<engine::IEventSource> _window;
    std::unique_ptr<replay::TapSource> _taps;
    std::unique_ptr<replay::MovePlayer> _player;
    replay::ReplayRequest _request;
    replay::ReplayResult _result;
    std::string _key;
    std::string _stage;
    int64_t _frame = 0, _buttonAt = -1, _shotAt = -1;
    bool _done = false;
    int _stagesWon = 0;
    int _stagesNotWon = 0;
    int _movesMade = 0;
    int _firstLevel = 0, _lastLevel = 0;
};

}  // namespace autoplay
